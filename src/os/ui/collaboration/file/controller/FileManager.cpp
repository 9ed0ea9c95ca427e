/*
 * Puts the chat's own rules in front of the controls layer's file manager. Storage paths are
 * checked before saving, testing for existence or listing, the user directory is built from the
 * application and user names, and one more video format is recognised; the remaining file
 * operations pass straight through. The picker is the one piece of user interface: it is opened
 * through the view manager and reports back through a callback.
 */
#include "os/ui/collaboration/file/controller/FileManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/file/view/FileListView.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/collections/ArrayList.h"
#include "rt/log/Log.h"
#include "rt/storage/ApplicationStorage.h"

namespace os::ui::collaboration::file::controller {

namespace {

using Shared = control::file::controller::FileManager;

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("FileManager"));
    return l;
}

} // namespace

bool FileManager::isPlainPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The split keeps empty parts, so "a/b.txt" passes while "/a", "a/" and "a//b" are refused.
    // Dots are refused only as a whole segment; "a..b" is a plain name.
    for (const QString& segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == u"." || segment == u".." || segment.contains(u'\\') ||
            segment.contains(QChar(u'\0')))
            return false;
    }
    return true;
}

rt::Value FileManager::saveFile(const QString& path, const QByteArray& byteArray)
{
    if (!isPlainPath(path)) {
        // The warning leaves the path out; it is logged at debug level only.
        logger().warn(QStringLiteral("saveFile ioError"));
        logger().debug(QStringLiteral("refused storage path {0}"), path);
        return rt::Value::null();
    }
    return Shared::saveFile(path, byteArray);
}

bool FileManager::fileExits(const QString& path)
{
    // A refused path gives the same answer as a file that does not exist.
    return isPlainPath(path) && Shared::fileExits(path);
}

void FileManager::getFileByteArray(const QString& url, const rt::Value& parameters, BytesCallback result,
                                   FaultCallback fault)
{
    Shared::getFileByteArray(url, parameters, std::move(result), std::move(fault));
}

QString FileManager::getFileName(const QString& path)
{
    return Shared::getFileName(path);
}

QString FileManager::getFileExtension(const QString& name)
{
    return Shared::getFileExtension(name);
}

QString FileManager::getUserDirectory()
{
    const auto controller = mvc::ApplicationController::getInstance();
    const rt::Value principal = controller ? controller->principal() : rt::Value::null();
    // Nobody signed in gives an empty user segment, which no storage path
    // accepts: the chat has no files of nobody.
    const rt::Value name = principal.isNullish() ? rt::Value::null() : principal.get(QStringLiteral("name"));
    const QString user = name.isNullish() ? QString() : name.toString();
    // The result starts with a slash, as in "/app/ann", so it has to be stripped before
    // isPlainPath can accept the path.
    return u'/' + rt::ApplicationStorage::pathComponent(controller ? controller->name() : QString()) + u'/' +
           rt::ApplicationStorage::pathComponent(user);
}

rt::ArrayPtr FileManager::getUserFiles(const QString& folder)
{
    const QString directory = getUserDirectory();
    // `folder` brings its own leading slash: "/app/ann" and "/chat" are checked as "app/ann/chat".
    // With no user the path is "/app//chat", whose empty segment is refused.
    if (!isPlainPath((directory + folder).mid(1)))
        return nullptr;
    return Shared::getUserFiles(folder, rt::Value(directory));
}

void FileManager::removeFile(const rt::FilePtr& file)
{
    Shared::removeFile(file);
}

QString FileManager::getFileMediaType(const QString& name)
{
    // The shared answer comes first, and only its fallback "file" is looked at again, so
    // "clip.3GP" becomes "video" whatever its case.
    const QString type = Shared::getFileMediaType(name);
    // The chat also types the phones' own video format; the earlier groups
    // have been tried by then.
    if (type == u"file" && name.contains(QLatin1String("3gp"), Qt::CaseInsensitive))
        return QStringLiteral("video");
    return type;
}

QString FileManager::formatSize(double bytes)
{
    return Shared::formatSize(bytes);
}

void FileManager::openFilesView(std::function<void(const std::shared_ptr<rt::ArrayList>&)> filesSelected)
{
    const auto manager = Surface::viewManager();
    if (!manager) {
        // In this case `filesSelected` is never called.
        logger().error(QStringLiteral("openFilesView: no view manager, no picker"));
        return;
    }
    const auto picker = rt::make<view::FileListView>();
    picker->setActionLabel(QStringLiteral("选择"));
    picker->addEventListener(
        view::FileListView::FILES_SELECTED,
        rt::Listener::function([callback = std::move(filesSelected)](const rt::EventPtr& event) {
            // The rows are read from the event before the picker is closed. The static cast
            // requires FILES_SELECTED to be raised with an ActionEvent.
            const auto chosen = std::static_pointer_cast<kernel::event::ActionEvent>(event)->data().as<rt::ArrayList>();
            // The view manager is fetched again because this runs later, when it may be gone. The
            // picker is taken from the event; capturing it would make its own listener keep it
            // alive.
            if (const auto views = Surface::viewManager())
                views->close(rt::toValue(event->target()));
            // Calling an empty std::function would throw, so the picker also works without a
            // callback.
            if (callback)
                callback(chosen);
        }));
    manager->open(rt::toValue(picker), rt::Value(mvc::ViewManager::APPLICATION));
}

} // namespace os::ui::collaboration::file::controller
