#include "rt/storage/SharedObject.h"

#include "rt/amf/Amf3Reader.h"
#include "rt/amf/Amf3Writer.h"
#include "rt/amf/AmfError.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/core/WeakRef.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/StoreFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace rt {

namespace {

// The file: a marker that names the format's version, the length of the
// entries as a big-endian uint32, the first four bytes of their SHA-256, then
// the entries as one AMF3 object. The length tells a truncated file from a
// complete one even where the cut falls between two complete values; the
// checksum tells a flipped byte from data. Files of the first version, with
// no checksum, are still read.
const QByteArray kMagicV1 = QByteArrayLiteral("VSO\x01");
const QByteArray kMagic = QByteArrayLiteral("VSO\x02");
constexpr qsizetype kChecksumSize = 4;
constexpr qsizetype kHeaderSizeV1 = 8;
constexpr qsizetype kHeaderSize = kHeaderSizeV1 + kChecksumSize;

// A temporary file of a write (the store's file name and six letters or
// digits after a dot) that has not been touched for this long belongs to a
// write that never finished; a younger one may be another process's write
// under way.
constexpr qint64 kLeftoverAgeSeconds = 60;

QByteArray checksumOf(QByteArrayView payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256).left(kChecksumSize);
}

// The entries' bytes of a store file; a null array and the reason when the
// file is not a complete one of either version.
QByteArray payloadOf(const QByteArray& bytes, QString& why)
{
    const bool checked = bytes.startsWith(kMagic);
    const qsizetype headerSize = checked ? kHeaderSize : kHeaderSizeV1;
    if (bytes.size() < headerSize || !(checked || bytes.startsWith(kMagicV1))) {
        why = QStringLiteral("not a shared object file");
        return {};
    }
    const auto length = qFromBigEndian<quint32>(bytes.constData() + kMagic.size());
    if (length != static_cast<quint64>(bytes.size() - headerSize)) {
        why = QStringLiteral("truncated (%1 of %2 bytes)").arg(bytes.size() - headerSize).arg(length);
        return {};
    }
    const QByteArray payload = bytes.mid(headerSize);
    if (checked && checksumOf(payload) != QByteArrayView(bytes).sliced(kHeaderSizeV1, kChecksumSize)) {
        why = QStringLiteral("checksum mismatch");
        return {};
    }
    return payload;
}

const QString kInvalidNameCharacters = QStringLiteral("~%&\\;:\"',<>?#/ ");

Logger logger()
{
    return Log::getLogger(QStringLiteral("SharedObject"));
}

using Stores = QHash<QString, SharedObjectPtr>;

// The open stores by file, for the rest of the process (tests reset them,
// which writes what they still hold, as an exit would).
Stores& stores()
{
    static std::unique_ptr<Stores> instance;
    if (!instance) {
        instance = std::make_unique<Stores>();
        Singletons::onCreated([] {
            const std::unique_ptr<Stores> closing = std::move(instance);
            for (const SharedObjectPtr& store : *closing)
                store->flush();
        });
        // The application object goes at the end of main: whatever is still
        // unwritten goes out then, while everything it needs is alive.
        static const bool hooked = [] {
            qAddPostRoutine(&SharedObject::flushAll);
            return true;
        }();
        Q_UNUSED(hooked);
    }
    return *instance;
}

QString relativeFilePath(const QString& name, const QString& localPath)
{
    if (name.isEmpty() ||
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return kInvalidNameCharacters.contains(c); }))
        throw ArgumentError(QStringLiteral("Invalid shared object name: %1").arg(name), 2134);
    QString relative = QStringLiteral("sharedObjects");
    for (const QString& segment : QString(localPath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts))
        relative += u'/' + segment;
    return relative + u'/' + name + QStringLiteral(".sol");
}

} // namespace

// The entries of a store: every write or removal of a key tells the store.
class SharedObjectData final : public PlainObject {
public:
    explicit SharedObjectData(SharedObject& owner) : m_owner(&owner) {}

    void writeProperty(const QString& name, const Value& value) override
    {
        PlainObject::writeProperty(name, value);
        tellOwner();
    }
    bool deleteKey(const QString& name) override
    {
        const bool had = dynamicPropertiesIfAny() && dynamicPropertiesIfAny()->contains(name);
        const bool deleted = PlainObject::deleteKey(name);
        if (had)
            tellOwner();
        return deleted;
    }

    // Takes the entries read from the file, without counting as a change.
    void assign(const Object& entries)
    {
        for (const QString& key : entries.keys())
            dynamicProperties().insert(key, entries.readProperty(key));
    }

private:
    void tellOwner() const
    {
        if (SharedObject* owner = m_owner.get())
            owner->changed();
    }

    WeakRef<SharedObject> m_owner;
};

RT_DEFINE_CLASS(SharedObject, "rt.storage::SharedObject", b)
{
    b.base<Object>()
        .noFactory()
        .property("data", &SharedObject::data)
        .staticMethod("getLocal", [](const ValueList& args) {
            return Value(SharedObject::getLocal(args.empty() ? QString() : args[0].toString(), textArgument(args, 1)));
        });
}

SharedObjectPtr SharedObject::getLocal(const QString& name, const QString& localPath)
{
    const QString filePath = ApplicationStorage::resolve(relativeFilePath(name, localPath));
    if (filePath.isNull())
        throw ArgumentError(QStringLiteral("Invalid shared object path: %1").arg(localPath), 2134);
    const QString key = QDir::cleanPath(filePath);
    Stores& open = stores();
    SharedObjectPtr& store = open[key];
    if (!store) {
        store = make<SharedObject>(name, key);
        store->read();
    }
    return store;
}

void SharedObject::flushAll()
{
    // Copied: a store's write must not see the table change under it.
    const Stores open = stores();
    for (const SharedObjectPtr& store : open)
        store->flush();
}

SharedObject::SharedObject(QString name, QString filePath)
    : m_name(std::move(name)), m_filePath(std::move(filePath)), m_data(make<SharedObjectData>(*this))
{
}

// Never writes: it may run while statics go at exit, when the class records
// that encoding needs are gone. The exit-time flush was the last write.
SharedObject::~SharedObject() = default;

bool SharedObject::flush()
{
    if (!m_dirty)
        return true;
    if (!write())
        return false;
    m_dirty = false;
    return true;
}

void SharedObject::changed()
{
    m_dirty = true;
    if (m_writeScheduled)
        return;
    m_writeScheduled = true;
    Loop::callLater(this, [this] {
        m_writeScheduled = false;
        flush();
    });
}

void SharedObject::read()
{
    removeLeftovers();
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (QString why; !StoreFile::openToRead(file, why)) {
        setAside(why);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString why;
    ByteArray payload(payloadOf(bytes, why));
    Amf3Reader reader(payload);
    if (why.isEmpty()) {
        try {
            const Value entries = reader.readValue();
            if (reader.bytesAvailable() != 0 || !entries.is<PlainObject>() ||
                &entries.objectPtr()->getClass() != &Object::staticClass())
                throw AmfError(QStringLiteral("not one plain object"));
            static_cast<SharedObjectData&>(*m_data).assign(*entries.objectPtr());
            return;
        } catch (const Error& error) {
            reader.discard();
            why = error.toString();
        }
    }
    setAside(why);
}

void SharedObject::setAside(const QString& why)
{
    if (const QString aside = StoreFile::moveAside(m_filePath); !aside.isEmpty()) {
        logger().warn("Shared object {0} is unreadable and starts empty ({1}); the file is kept as {2}", m_filePath,
                      why, aside);
        return;
    }
    m_writesHeld = true;
    logger().warn("Shared object {0} is unreadable and starts empty ({1}); it cannot be set aside, so nothing is "
                  "written to it in this run",
                  m_filePath, why);
}

void SharedObject::removeLeftovers() const
{
    const QFileInfo store(m_filePath);
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(store.fileName())));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
    for (const QFileInfo& entry : store.dir().entryInfoList({store.fileName() + QStringLiteral(".*")}, QDir::Files))
        if (temporary.match(entry.fileName()).hasMatch() && entry.lastModified() < before)
            QFile::remove(entry.absoluteFilePath());
}

bool SharedObject::write()
{
    // Told once, when the file could not be set aside.
    if (m_writesHeld)
        return false;
    ByteArray payload;
    try {
        Amf3Writer writer(payload);
        writer.writeValue(Value(m_data));
    } catch (const Error& error) {
        return writeFailed(error.toString());
    }
    QByteArray bytes = kMagic;
    bytes.resize(kHeaderSizeV1);
    qToBigEndian<quint32>(static_cast<quint32>(payload.length()), bytes.data() + kMagic.size());
    bytes += checksumOf(payload.data());
    bytes += payload.data();

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Written aside and renamed over the old file on commit.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return writeFailed(file.errorString());
    m_writeFailing = false;
    return true;
}

bool SharedObject::writeFailed(const QString& why)
{
    // Told once: the retries that follow (the next change, the exit-time
    // flush) fail the same way until a write succeeds again.
    if (!m_writeFailing)
        logger().warn("Shared object {0} cannot be written: {1}", m_filePath, why);
    m_writeFailing = true;
    return false;
}

} // namespace rt
