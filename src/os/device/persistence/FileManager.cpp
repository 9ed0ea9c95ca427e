#include "os/device/persistence/FileManager.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/File.h"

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
} // namespace

RT_DEFINE_CLASS(FileManager, "os.device.persistence::FileManager", b)
{
    b.base<rt::EventDispatcher>()
        .noFactory()
        .property("tempDirectory", [](const FileManager& m) { return const_cast<FileManager&>(m).tempDirectory(); })
        .method("deleteTempDirectory", &FileManager::deleteTempDirectory)
        .method("deleteTempFile", &FileManager::deleteTempFile)
        .method("readFileUTFBytes", &FileManager::readFileUTFBytes)
        .method("writeFileUTFBytes", &FileManager::writeFileUTFBytes)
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

QString FileManager::tempDirectory()
{
    if (m_tempDirectory.isEmpty()) {
        QTemporaryDir directory(QDir(QDir::tempPath()).filePath(QStringLiteral("vesk-XXXXXX")));
        if (!directory.isValid())
            throw rt::IOError(QStringLiteral("Cannot make a temporary directory: %1").arg(directory.errorString()));
        directory.setAutoRemove(false);
        m_tempDirectory = directory.path();
    }
    return m_tempDirectory;
}

void FileManager::deleteTempDirectory(bool async)
{
    if (m_tempDirectory.isEmpty())
        return;
    const QString path = std::exchange(m_tempDirectory, QString());
    const auto remove = [path] { QDir(path).removeRecursively(); };
    if (async)
        QThreadPool::globalInstance()->start(remove);
    else
        remove();
}

void FileManager::deleteTempFile(const rt::Value& file, bool async)
{
    const auto entry = file.as<rt::File>();
    const QString path = entry ? entry->nativePath() : (file.isString() ? file.stringValue() : QString());
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    // Where the entry really lies: its folder with every link resolved, and
    // its own name (a link stays the link).
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const auto inside = [&folder](const QString& root) {
        const QString base = root.isEmpty() ? QString() : QFileInfo(root).canonicalFilePath();
        return !base.isEmpty() && (folder == base || folder.startsWith(base + u'/'));
    };
    if (!inside(rt::ApplicationStorage::directory()) && !inside(m_tempDirectory)) {
        logger().warn(QStringLiteral("deleteTempFile: {0} is no file of the app's own and stays"),
                      QDir::toNativeSeparators(path));
        return;
    }
    if (info.isDir() && !info.isSymLink())
        throw rt::IOError(QStringLiteral("Cannot delete %1: it is a folder").arg(path));
    const QString real = QDir(folder).filePath(info.fileName());
    if (async) {
        QThreadPool::globalInstance()->start([real] { QFile::remove(real); });
        return;
    }
    QFile doomed(real);
    if (!doomed.remove())
        throw rt::IOError(QStringLiteral("Cannot delete %1: %2").arg(path, doomed.errorString()));
}

QString FileManager::readFileUTFBytes(const QString& file) const
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw rt::IOError(QStringLiteral("Cannot read %1: %2").arg(file, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw rt::IOError(QStringLiteral("Cannot read %1: %2").arg(file, in.errorString()));
    return QString::fromUtf8(bytes);
}

void FileManager::writeFileUTFBytes(const QString& file, const QString& content, bool append) const
{
    const auto failed = [&file](const QString& why) {
        return rt::IOError(QStringLiteral("Cannot write %1: %2").arg(file, why));
    };
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        throw failed(QStringLiteral("cannot make the folder %1").arg(folder));
    const QByteArray bytes = content.toUtf8();
    if (append) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append) || out.write(bytes) != bytes.size())
            throw failed(out.errorString());
        return;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw failed(out.errorString());
}

} // namespace os::device::persistence
