#include "rt/storage/SharedObject.h"

#include "rt/amf/Amf3Reader.h"
#include "rt/amf/Amf3Writer.h"
#include "rt/amf/AmfError.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/core/Arguments.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/core/Singletons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace rt {

namespace {

// The file: this marker, the length of the rest as a big-endian uint32, then
// the entries as one AMF3 object. The length tells a truncated file from a
// complete one even where the cut falls between two complete values.
const QByteArray kMagic = QByteArrayLiteral("VSO\x01");
constexpr qsizetype kHeaderSize = 8;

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
    explicit SharedObjectData(SharedObject& owner) : m_owner(&owner), m_ownerLife(owner.lifeToken()) {}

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
        if (!m_ownerLife.expired())
            m_owner->changed();
    }

    SharedObject* m_owner;
    std::weak_ptr<void> m_ownerLife;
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

SharedObject::~SharedObject()
{
    if (m_dirty)
        write();
}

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
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        logger().warn("Shared object {0} cannot be read and starts empty: {1}", m_filePath, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    const auto unreadable = [this](const QString& why) {
        logger().warn("Shared object {0} is unreadable and starts empty: {1}", m_filePath, why);
    };
    if (bytes.size() < kHeaderSize || !bytes.startsWith(kMagic)) {
        unreadable(QStringLiteral("not a shared object file"));
        return;
    }
    const auto length = qFromBigEndian<quint32>(bytes.constData() + kMagic.size());
    if (length != static_cast<quint64>(bytes.size() - kHeaderSize)) {
        unreadable(QStringLiteral("truncated (%1 of %2 bytes)").arg(bytes.size() - kHeaderSize).arg(length));
        return;
    }
    ByteArray payload(bytes.mid(kHeaderSize));
    Amf3Reader reader(payload);
    try {
        const Value entries = reader.readValue();
        if (reader.bytesAvailable() != 0 || !entries.is<PlainObject>() ||
            &entries.objectPtr()->getClass() != &Object::staticClass())
            throw AmfError(QStringLiteral("not one plain object"));
        static_cast<SharedObjectData&>(*m_data).assign(*entries.objectPtr());
    } catch (const Error& error) {
        reader.discard();
        unreadable(error.toString());
    }
}

bool SharedObject::write()
{
    ByteArray payload;
    try {
        Amf3Writer writer(payload);
        writer.writeValue(Value(m_data));
    } catch (const Error& error) {
        logger().warn("Shared object {0} cannot be written: {1}", m_filePath, error.toString());
        return false;
    }
    QByteArray bytes = kMagic;
    bytes.resize(kHeaderSize);
    qToBigEndian<quint32>(static_cast<quint32>(payload.length()), bytes.data() + kMagic.size());
    bytes += payload.data();

    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Written aside and renamed over the old file on commit.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        logger().warn("Shared object {0} cannot be written: {1}", m_filePath, file.errorString());
        return false;
    }
    return true;
}

} // namespace rt
