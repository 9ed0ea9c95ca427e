/*
 * Reads, writes and deletes files, and works out the user and temporary directories on first
 * request. A file argument is turned into a path by pathOf(); reads then go through readAll() and
 * writes through write(), so the text and byte forms share their error handling. The temporary
 * directory links several methods: tempDirectory() makes it, deleteTempFile() accepts files in it,
 * and deleteTempDirectory() forgets it, after which the next request makes a new one.
 */
#include "os/device/persistence/FileManager.h"

#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThreadPool>

namespace os::device::persistence {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("FileManager"));
    return l;
}

// The path a file argument names: an rt::File's, or a text.
QString pathOf(const rt::Value& file)
{
    if (const auto entry = file.as<rt::File>())
        return entry->nativePath();
    // Any other value gives an empty path, which write() refuses, readAll() cannot open and
    // deleteTempFile() ignores.
    return file.isString() ? file.stringValue() : QString();
}

QByteArray readAll(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw rt::IOError(QStringLiteral("Cannot read %1: %2").arg(file, in.errorString()));
    QByteArray bytes = in.readAll();
    // QFile::readAll() returns what it got even when reading broke off, so only the error state
    // tells a short result from a whole one.
    if (in.error() != QFileDevice::NoError)
        throw rt::IOError(QStringLiteral("Cannot read %1: %2").arg(file, in.errorString()));
    return bytes;
}

} // namespace

RT_DEFINE_CLASS(FileManager, "os.device.persistence::FileManager", b)
{
    b.base<rt::EventDispatcher>()
        .noFactory()
        .property(
            "userDirectory", [](const FileManager& m) { return const_cast<FileManager&>(m).userDirectory(); },
            &FileManager::setUserDirectory)
        .property(
            "tempDirectory", [](const FileManager& m) { return const_cast<FileManager&>(m).tempDirectory(); },
            &FileManager::setTempDirectory)
        .method("deleteTempDirectory", &FileManager::deleteTempDirectory)
        .method("deleteTempFile", &FileManager::deleteTempFile)
        .method("readFileUTFBytes", &FileManager::readFileUTFBytes)
        .method("writeFileUTFBytes", &FileManager::writeFileUTFBytes)
        .method("readFileBytes", &FileManager::readFileBytes)
        .method("writeFileBytes", &FileManager::writeFileBytes)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::Value(FileManager::getInstance()); });
}

std::shared_ptr<FileManager> FileManager::getInstance()
{
    static std::shared_ptr<FileManager> instance;
    if (!instance) {
        instance = rt::make<FileManager>();
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

rt::FilePtr FileManager::userDirectory()
{
    if (!m_userDirectory) {
        const auto controller = ui::mvc::ApplicationController::getInstance();
        const rt::Value principal = controller ? controller->principal() : rt::Value::null();
        // The path is the storage directory, then the controller's name, then the principal's name
        // if there is one, each name made into one path component. The result is kept; setting
        // null makes the next read work it out again.
        QString path =
            QDir(rt::ApplicationStorage::directory())
                .filePath(rt::ApplicationStorage::pathComponent(controller ? controller->name() : QString()));
        if (!principal.isNullish())
            path += u'/' + rt::ApplicationStorage::pathComponent(principal.get(QStringLiteral("name")).toString());
        setUserDirectory(rt::File::create(path));
    }
    return m_userDirectory;
}

void FileManager::setUserDirectory(const rt::FilePtr& directory)
{
    ui::util::Changes::propertyChange(*this, m_userDirectory, directory, QStringLiteral("userDirectory"));
}

rt::FilePtr FileManager::tempDirectory()
{
    if (!m_tempDirectory) {
        QTemporaryDir directory(QDir(QDir::tempPath()).filePath(QStringLiteral("vesk-XXXXXX")));
        if (!directory.isValid())
            throw rt::IOError(QStringLiteral("Cannot make a temporary directory: %1").arg(directory.errorString()));
        // QTemporaryDir would delete the folder when this block ends; with auto-remove off it
        // stays until deleteTempDirectory().
        directory.setAutoRemove(false);
        setTempDirectory(rt::File::create(directory.path()));
    }
    return m_tempDirectory;
}

void FileManager::setTempDirectory(const rt::FilePtr& directory)
{
    ui::util::Changes::propertyChange(*this, m_tempDirectory, directory, QStringLiteral("tempDirectory"));
}

void FileManager::deleteTempDirectory(bool async)
{
    if (!m_tempDirectory)
        return;
    // The path is copied and the property cleared before anything is removed, so a pool thread
    // works on its own copy and tempDirectory() does not hand out the folder being deleted.
    const QString path = m_tempDirectory->nativePath();
    setTempDirectory(nullptr);
    const auto remove = [path] { QDir(path).removeRecursively(); };
    if (async)
        QThreadPool::globalInstance()->start(remove);
    else
        remove();
}

void FileManager::deleteTempFile(const rt::Value& file, bool async)
{
    const QString path = pathOf(file);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() lets that be deleted
    // too.
    if (!info.exists() && !info.isSymLink())
        return;
    // Where the entry really lies: its folder with every link resolved, and
    // its own name (a link stays the link).
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // An unset root must not match: with an empty base, an absolute Unix path would always start
    // with the slash. The added slash also keeps neighbours apart: for base /data/app, folder
    // /data/app/tmp is inside but /data/app2 is not.
    const auto inside = [&folder](const QString& root) {
        const QString base = root.isEmpty() ? QString() : QFileInfo(root).canonicalFilePath();
        return !base.isEmpty() && (folder == base || folder.startsWith(base + u'/'));
    };
    // m_tempDirectory is read directly, as tempDirectory() would make a folder just to compare
    // with it.
    if (!inside(rt::ApplicationStorage::directory()) &&
        !inside(m_tempDirectory ? m_tempDirectory->nativePath() : QString())) {
        logger().warn(QStringLiteral("deleteTempFile: {0} is no file of the app's own and stays"),
                      QDir::toNativeSeparators(path));
        return;
    }
    if (info.isDir() && !info.isSymLink())
        throw rt::IOError(QStringLiteral("Cannot delete %1: it is a folder").arg(path));
    const QString real = QDir(folder).filePath(info.fileName());
    // On the pool a failed removal raises nothing; only the direct call reports it with an
    // IOError.
    if (async) {
        QThreadPool::globalInstance()->start([real] { QFile::remove(real); });
        return;
    }
    QFile doomed(real);
    if (!doomed.remove())
        throw rt::IOError(QStringLiteral("Cannot delete %1: %2").arg(path, doomed.errorString()));
}

QString FileManager::readFileUTFBytes(const rt::Value& file) const
{
    return QString::fromUtf8(readAll(pathOf(file)));
}

void FileManager::writeFileUTFBytes(const rt::Value& file, const QString& content, bool append) const
{
    write(pathOf(file), content.toUtf8(), append);
}

rt::ByteArrayPtr FileManager::readFileBytes(const rt::Value& file, const rt::ByteArrayPtr& bytes, std::uint32_t offset,
                                            std::uint32_t length) const
{
    const QString path = pathOf(file);
    const QByteArray content = readAll(path);
    // Checked before the target is touched, so a refused read leaves the caller's array as it was.
    if (length > content.size())
        throw rt::IOError(
            QStringLiteral("Cannot read %1 bytes of %2: it holds %3").arg(length).arg(path).arg(content.size()));
    const rt::ByteArrayPtr target = bytes ? bytes : rt::ByteArray::create();
    const std::uint32_t position = target->position();
    // offset is a place in the target, not in the file. With a 10-byte file, offset 2 and length
    // 4, the file's first 4 bytes go to target positions 2 to 5; length 0 takes all 10. The
    // target's position is put back afterwards.
    target->setPosition(offset);
    target->writeRawBytes(content.constData(), length == 0 ? content.size() : length);
    target->setPosition(position);
    return target;
}

void FileManager::writeFileBytes(const rt::Value& file, const rt::ByteArrayPtr& bytes, bool append) const
{
    write(pathOf(file), bytes ? bytes->data() : QByteArray(), append);
}

void FileManager::write(const QString& file, const QByteArray& bytes, bool append) const
{
    const auto failed = [&file](const QString& why) {
        return rt::IOError(QStringLiteral("Cannot write %1: %2").arg(file, why));
    };
    if (file.isEmpty())
        throw failed(QStringLiteral("no file"));
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        throw failed(QStringLiteral("cannot make the folder %1").arg(folder));
    // Appending writes straight to the file, so a failure can leave part of the bytes in it.
    if (append) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append) || out.write(bytes) != bytes.size())
            throw failed(out.errorString());
        return;
    }
    // QSaveFile writes to a temporary file and replaces the real one only in commit(); if an
    // earlier step fails, the old content stays.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw failed(out.errorString());
}

} // namespace os::device::persistence
