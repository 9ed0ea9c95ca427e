/*
 * Downloads a package and writes its entries to disk as they arrive. The constructor settles the
 * root and the target folder, checkForFile works out the module file's path, and downloadFile
 * connects the archive's events and starts the load. Each entry passes through writeEntry, which
 * relies on plainRelative for the name and on createFolders and insideRoot for the place. An empty
 * m_targetDirectory means there is nowhere to write, and m_writeFailed, once set, holds back the
 * completion event.
 */
#include "os/device/module/DeviceModuleUpdater.h"

#include "os/device/net/AddressPolicy.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "rt/core/Class.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>

namespace os::device::module {

using kernel::module::events::ModuleUpdaterEvent;

RT_DEFINE_CLASS(DeviceModuleUpdater, "os.device.module::DeviceModuleUpdater", b)
{
    b.base<rt::EventDispatcher>();
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("DeviceModuleUpdater"));
    return l;
}

// An unknown name gives an empty string, which the constructor treats as an unresolvable root.
QString rootFolder(const QString& rootName)
{
    if (rootName == QLatin1String("documentsDirectory"))
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (rootName == QLatin1String("applicationDirectory"))
        return rt::ApplicationInfo::installDirectory();
    if (rootName == QLatin1String("applicationParentDirectory")) {
        QDir dir(rt::ApplicationInfo::installDirectory());
        dir.cdUp();
        return dir.absolutePath();
    }
    if (rootName == DeviceModuleUpdater::APPLICATION_STORAGE_DIRECTORY)
        return rt::ApplicationStorage::directory();
    if (rootName == QLatin1String("desktopDirectory"))
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (rootName == QLatin1String("userDirectory"))
        return QDir::homePath();
    return {};
}

// A name that is absolute or climbs (a ".." element anywhere) is refused
// whole: names from a package never need either.
bool plainRelative(const QString& name)
{
    // Backslashes and colons are refused because the check below splits on "/" only, and on
    // Windows they can form separators and drive names such as "C:".
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    const auto parts = name.split(QLatin1Char('/'));
    // Whole elements are compared: "a/../b" is refused, while "a..b" passes. Elements that are "."
    // or empty pass too, and createFolders skips them.
    return std::none_of(parts.begin(), parts.end(), [](const QString& p) { return p == QLatin1String(".."); });
}

} // namespace

DeviceModuleUpdater::DeviceModuleUpdater(rt::ObjectPtr, QString folder, QString fileName, QString rootName,
                                         QString downloadAddress, bool)
    : m_rootName(std::move(rootName)), m_fileName(std::move(fileName)), m_downloadAddress(std::move(downloadAddress))
{
    m_rootDirectory = rootFolder(m_rootName);
    if (m_rootDirectory.isEmpty()) {
        raiseError(QStringLiteral("Unresolvable folder path."));
        return;
    }
    // The root has to exist before insideRoot is used: the canonical path of a missing folder is
    // empty, and every check would then answer false.
    QDir().mkpath(m_rootDirectory);
    if (!folder.isEmpty() && (!plainRelative(folder) || !createFolders(m_rootDirectory, folder, false)))
        return; // no target: every entry then fails to be written
    // Set only when the folder was accepted and created, so that an empty value marks the failure
    // for checkForFile and writeEntry. An empty folder name means the root itself.
    m_targetDirectory = folder.isEmpty() ? m_rootDirectory : QDir(m_rootDirectory).filePath(folder);
}

bool DeviceModuleUpdater::checkForFile(bool, const QString&)
{
    // With the target "/data/modules/news" and the file name "main.bin" this is
    // "/data/modules/news/main.bin"; without a target it is a null string.
    m_moduleFile = m_targetDirectory.isEmpty() ? QString() : QDir(m_targetDirectory).filePath(m_fileName);
    return false;
}

void DeviceModuleUpdater::downloadFile()
{
    if (m_rootDirectory.isEmpty())
        return;
    logger().info(QStringLiteral("downloading file : {0}"), m_downloadAddress);
    if (!net::AddressPolicy::isHttpsOrLoopback(m_downloadAddress)) {
        // Put off to the loop, so the caller gets control back before the error is raised and can
        // finish its own steps first.
        rt::Loop::callLater(this, [this] { raiseError(QStringLiteral("Security error in zip parsing.")); });
        return;
    }
    m_archive = rt::ArchiveStreamLoader::create();
    m_archive->addEventListener(rt::Event::COMPLETE, rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                    // One failed entry is enough to withhold completion, even when
                                    // the archive itself was read to the end; failWrite has
                                    // already raised the error by then.
                                    if (!m_writeFailed)
                                        dispatchEvent(
                                            rt::make<ModuleUpdaterEvent>(ModuleUpdaterEvent::DOWNLOAD_COMPLETE));
                                }));
    m_archive->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                    raiseError(QStringLiteral("IOError in zip processing."));
                                }));
    m_archive->addEventListener(rt::ArchiveStreamLoader::PARSE_ERROR,
                                rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                    raiseError(QStringLiteral("Error in zip parsing."));
                                }));
    m_archive->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                                rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                    raiseError(QStringLiteral("Security error in zip parsing."));
                                }));
    m_archive->addEventListener(rt::ProgressEvent::PROGRESS, rt::Listener::bound(this, [this](const rt::EventPtr& e) {
                                    const auto progress = std::static_pointer_cast<rt::ProgressEvent>(e);
                                    dispatchEvent(rt::make<ModuleUpdaterEvent>(
                                        ModuleUpdaterEvent::DOWNLOAD_PROGRESS,
                                        rt::Value(percentage(progress->bytesLoaded(), progress->bytesTotal()))));
                                }));
    // The archive is still dispatching the original event, so listeners of this object get a
    // clone.
    m_archive->addEventListener(
        rt::Event::OPEN, rt::Listener::bound(this, [this](const rt::EventPtr& e) { dispatchEvent(e->clone()); }));
    // Entries are written one by one, so a package that breaks off midway can leave its earlier
    // files on disk; nothing here removes them.
    m_archive->addEventListener(rt::ArchiveEntryEvent::ENTRY, rt::Listener::bound(this, [this](const rt::EventPtr& e) {
                                    writeEntry(std::static_pointer_cast<rt::ArchiveEntryEvent>(e));
                                }));
    m_archive->load(m_downloadAddress);
}

int DeviceModuleUpdater::percentage(double loaded, double total)
{
    // Adding 0.5 before the floor rounds halves up: 1 of 200 is 0.5 and gives 1, while 1 of 3 is
    // 33.3 and gives 33. The test on the total also avoids a division by zero.
    return total > 0 ? static_cast<int>(std::floor(100.0 * loaded / total + 0.5)) : 0;
}

bool DeviceModuleUpdater::createFolders(const QString& from, const QString& path, bool lastIsFile)
{
    auto parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For the file "img/icons/a.png" only "img" and "img/icons" are made; for the folder
    // "img/icons/" the empty last part is already dropped and both are made.
    if (lastIsFile && !parts.isEmpty())
        parts.removeLast();
    QString at = from;
    bool ok = true;
    for (const auto& part : parts) {
        if (part == QLatin1String("."))
            continue;
        const QString next = QDir(at).filePath(part);
        // A folder not yet made has no canonical path, so in that case its parent is checked
        // instead.
        const QFileInfo info(next);
        // Links followed: no folder is made, or stepped into, outside the root.
        if (!insideRoot(info.exists() ? next : at)) {
            ok = false;
            break;
        }
        if (info.exists() && !info.isDir()) {
            // For an entry this comes in addition to the error that writeEntry raises through
            // failWrite; only failWrite sets m_writeFailed.
            raiseError(QStringLiteral("Expected directory, but path is to a file."));
            ok = false;
        } else if (!info.exists() && !QDir(at).mkdir(part)) {
            ok = false;
        }
        // The walk goes on after this kind of failure, but ok is not set back to true, so the
        // answer stays false.
        at = next;
    }
    return ok;
}

bool DeviceModuleUpdater::insideRoot(const QString& path) const
{
    // Links followed: a link planted below the root cannot lead writes out.
    const QString root = QFileInfo(m_rootDirectory).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // The root itself counts as inside. The added slash stops "/data/store2" from matching the
    // root "/data/store", and a path that does not exist is answered with false.
    return !root.isEmpty() && !real.isEmpty() && (real == root || real.startsWith(root + QLatin1Char('/')));
}

void DeviceModuleUpdater::writeEntry(const rt::ArchiveEntryEventPtr& entry)
{
    const QString& name = entry->name();
    if (m_targetDirectory.isEmpty() || !plainRelative(name) || entry->kind() == rt::ArchiveEntryEvent::Kind::Other) {
        failWrite(QStringLiteral("refused entry ") + name);
        return;
    }
    const bool folder = entry->kind() == rt::ArchiveEntryEvent::Kind::Folder;
    // A folder entry has all its elements created here, a file entry only those above the file.
    if (!createFolders(m_targetDirectory, name, !folder)) {
        failWrite(QStringLiteral("no folder for ") + name);
        return;
    }
    const QString path = QDir(m_targetDirectory).filePath(name);
    const QFileInfo info(path);
    // Checks the parent folder, since the file itself may not exist yet and would then have no
    // canonical path.
    if (!insideRoot(info.absolutePath())) {
        failWrite(QStringLiteral("outside the folder: ") + name);
        return;
    }
    // A folder entry normally ends here, its folder having just been made or found.
    if (info.isDir() && !info.isSymLink())
        return;
    // A link standing where the entry belongs is refused, so that no write goes through it.
    if (folder || info.isSymLink()) {
        failWrite(QStringLiteral("not a folder: ") + name);
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit. After a short write
    // commit is not reached, and a file already at the path keeps its old contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry->bytes()) != entry->bytes().size() || !file.commit()) {
        failWrite(file.errorString());
        return;
    }
}

void DeviceModuleUpdater::failWrite(const QString& why)
{
    logger().info(QStringLiteral("failed to write: {0}"), why);
    // Stays set for the life of the updater. Later entries are still tried, and each one that
    // fails raises its own error; the exact reason goes to the log only, while listeners get the
    // fixed text.
    m_writeFailed = true;
    raiseError(QStringLiteral("Failed to write zip file to system."));
}

void DeviceModuleUpdater::raiseError(const QString& text)
{
    dispatchEvent(rt::make<ModuleUpdaterEvent>(ModuleUpdaterEvent::DOWNLOAD_ERROR, rt::Value(text)));
}

} // namespace os::device::module
