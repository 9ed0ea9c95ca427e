/*
 * Keeps a list of upload items and sends the file of each to the upload server, turning the files'
 * own events into upload events for listeners. Files arrive through addFiles, addFileUploadItems
 * or the system's chooser; each is appended and startUpload is called at once. An item's `data`
 * holds its rt::File, and that link carries everything: startUpload sends through it, and the
 * handlers use itemOf to get from the file that raised an event back to the item. clearUpload
 * undoes startUpload by detaching the handlers and cancelling, and discard builds on it to drop
 * items.
 */
#include "os/ui/control/file/controller/FileUploadController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/net/HttpRequest.h"
#include "rt/remoting/SessionCookies.h"

#include <cmath>

namespace os::ui::control::file::controller {

using kernel::event::ActionEvent;
using util::Changes;
using vo::UploadFileVO;
using vo::UploadFileVOPtr;

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("FileUploadController"));
    return l;
}

// One value, an array or a list, as its values in order; anything else none.
rt::ValueList valuesOf(const rt::Value& given)
{
    if (given.isNullish())
        return {};
    if (const auto array = given.as<rt::Array>())
        return array->items();
    if (const auto list = given.as<rt::IList>()) {
        rt::ValueList values;
        for (int i = 0; i < list->length(); ++i)
            values.push_back(list->getItemAt(i));
        return values;
    }
    return {given};
}

// A form field's text: a false-like value (none, false, 0, NaN, "") is empty.
QString fieldText(const rt::Value& value)
{
    return value.toBoolean() ? value.toString() : QString();
}

rt::XmlPtr firstElement(const rt::XmlListPtr& list)
{
    // Accepts a null list, so lookups can be chained without a test at each level.
    return list ? list->first() : nullptr;
}

} // namespace

RT_DEFINE_CLASS(FileUploadController, "os.ui.control.file.controller::FileUploadController", b)
{
    // `url` and `path` are read through lambdas with a const_cast because their getters fill an
    // empty field on reading and so are not const. Entries given no setter, such as
    // `isUploadComplete`, can only be read through the registry.
    b.base<mvc::controller::Controller>()
        .property("uploadFiles", &FileUploadController::uploadFiles, &FileUploadController::setUploadFiles)
        .property("fileReferenceList", &FileUploadController::fileReferenceList)
        .property(
            "url", [](const FileUploadController& c) { return const_cast<FileUploadController&>(c).url(); },
            &FileUploadController::setUrl)
        .property(
            "path", [](const FileUploadController& c) { return const_cast<FileUploadController&>(c).path(); },
            &FileUploadController::setPath)
        .property("field", &FileUploadController::field, &FileUploadController::setField)
        .property("isUploadComplete", &FileUploadController::isUploadComplete)
        .method("addFiles", &FileUploadController::addFiles)
        .method("addFileUploadItems", &FileUploadController::addFileUploadItems)
        .method("startUpload", &FileUploadController::startUpload)
        .method("reUpload", &FileUploadController::reUpload)
        .method("stopUpload", &FileUploadController::stopUpload)
        .method("clearUpload", &FileUploadController::clearUpload)
        .method("removeFiles", &FileUploadController::removeFiles)
        .method("removeFile", &FileUploadController::removeFile)
        .method("doRemoveTempFile", &FileUploadController::doRemoveTempFile)
        .method("removeFailedUploadFiles", &FileUploadController::removeFailedUploadFiles)
        .staticMethod("getFileServerURL",
                      [](const rt::ValueList&) {
                          // A null text is the sign that no address is configured; it is passed on
                          // as a null value, not as an empty string.
                          const QString url = FileUploadController::getFileServerURL();
                          return url.isNull() ? rt::Value::null() : rt::Value(url);
                      })
        .staticMethod("getUserDirectory",
                      [](const rt::ValueList&) { return rt::Value(FileUploadController::getUserDirectory()); });
}

FileUploadController::FileUploadController(const rt::Value& view, const rt::Value& model)
    : Controller(view, model),
      m_uploadFiles(rt::ArrayCollection::create()),
      m_fileReferenceList(rt::make<rt::FileReferenceList>())
{
    // Registered once here, so the result of each browse() call in the add methods arrives in
    // onSelectFile.
    m_fileReferenceList->addEventListener(rt::FileReferenceList::SELECT,
                                          rt::Listener(this, &FileUploadController::onSelectFile));
}

FileUploadController::~FileUploadController() = default;

QString FileUploadController::getFileServerURL()
{
    const auto controller = mvc::ApplicationController::getInstance();
    const rt::Value model = controller ? controller->model() : rt::Value::null();
    // Each step below may find nothing, and any gap ends in a null string, which url() takes as
    // "no server".
    const rt::XmlPtr xml = model.isObject() ? model.get(QStringLiteral("xml")).as<rt::Xml>() : nullptr;
    if (!xml)
        return {};
    rt::XmlPtr application;
    const rt::XmlListPtr views = xml->child(QStringLiteral("view"));
    // The assignment in the condition is intended. The search stops at the first view that has an
    // application element, even if that one names no file server; later views are not consulted.
    for (const rt::XmlPtr& view : views->items())
        if ((application = firstElement(view->child(QStringLiteral("application")))))
            break;
    const rt::XmlPtr file = application ? firstElement(application->child(QStringLiteral("file"))) : nullptr;
    const rt::XmlPtr server = file ? firstElement(file->child(QStringLiteral("uploadServerURL"))) : nullptr;
    return server ? server->text() : QString();
}

QString FileUploadController::getUserDirectory()
{
    return FileManager::getUserDirectory();
}

void FileUploadController::setUploadFiles(const rt::IListPtr& files)
{
    // A null list is accepted: items() then reads as empty, while adding a file throws.
    Changes::propertyChange(*this, m_uploadFiles, files, QStringLiteral("uploadFiles"));
}

QString FileUploadController::url()
{
    // The address is derived on the first read and kept. While the server address is null the
    // field stays empty and the next read tries again; setting an empty url brings the derived one
    // back in the same way.
    if (m_url.isEmpty()) {
        const QString server = fileServerAddress();
        if (!server.isNull())
            setUrl(server + UPLOAD_URL);
    }
    return m_url;
}

void FileUploadController::setUrl(const QString& url)
{
    Changes::propertyChange(*this, m_url, url, QStringLiteral("url"));
}

QString FileUploadController::path()
{
    // The default is taken on first need and then stays, even if defaultPath() would answer
    // differently later. Setting an empty path makes the next read derive it again.
    if (m_path.isEmpty())
        setPath(defaultPath());
    return m_path;
}

void FileUploadController::setPath(const QString& path)
{
    Changes::propertyChange(*this, m_path, path, QStringLiteral("path"));
}

void FileUploadController::setField(const QString& field)
{
    Changes::propertyChange(*this, m_field, field, QStringLiteral("field"));
}

bool FileUploadController::isUploadComplete() const
{
    // One failed or unsent item makes this false; an empty list counts as complete.
    for (const UploadFileVOPtr& item : items())
        if (item->uploadState() != UploadFileVO::UPLOADED)
            return false;
    return true;
}

QList<UploadFileVOPtr> FileUploadController::items() const
{
    // Builds a separate list, so callers may loop over it while discard or an event listener
    // changes m_uploadFiles. Entries of other types are left out, and a missing list gives an
    // empty result.
    QList<UploadFileVOPtr> found;
    if (m_uploadFiles)
        for (int i = 0; i < m_uploadFiles->length(); ++i)
            if (auto item = m_uploadFiles->getItemAt(i).as<UploadFileVO>())
                found.append(std::move(item));
    return found;
}

UploadFileVOPtr FileUploadController::itemOf(const rt::ObjectPtr& file) const
{
    // Compares identity, not names. The test of `file` matters: without it a null file would match
    // an item that has no data.
    for (const UploadFileVOPtr& item : items())
        if (file && item->data().as<rt::Object>() == file)
            return item;
    return nullptr;
}

void FileUploadController::append(const UploadFileVOPtr& item)
{
    if (!m_uploadFiles)
        throw rt::IllegalOperationError(QStringLiteral("The upload list is none: no file can be added."));
    m_uploadFiles->addItem(rt::Value(item));
}

UploadFileVOPtr FileUploadController::createItem() const
{
    return rt::make<UploadFileVO>();
}

UploadFileVOPtr FileUploadController::makeItem(const rt::FilePtr& file) const
{
    const UploadFileVOPtr item = createItem();
    item->setName(file->name());
    item->setSize(file->size());
    item->setType(file->type());
    // This link is what startUpload sends and what itemOf searches by; an item without it is never
    // uploaded.
    item->setData(rt::Value(file));
    item->setProgress(0);
    return item;
}

void FileUploadController::addFiles(const rt::Value& files, const QString& id)
{
    QList<rt::FilePtr> given;
    for (const rt::Value& value : valuesOf(files))
        if (auto file = value.as<rt::File>())
            given.append(std::move(file));
    // Nothing usable was given, so the user is asked instead. The chosen files come in through
    // onSelectFile, which sets neither `id` nor a local address.
    if (given.isEmpty()) {
        m_fileReferenceList->browse();
        return;
    }
    if (!m_uploadFiles)
        throw rt::IllegalOperationError(QStringLiteral("The upload list is none: no file can be added."));
    for (const rt::FilePtr& file : given) {
        const UploadFileVOPtr item = makeItem(file);
        // Address and id are set before the item joins the list, so whoever watches the list sees
        // it complete.
        item->setLocalURL(file->url());
        item->setId(id);
        append(item);
        // Called inside the loop because startUpload without an argument takes the last item of
        // the list; a single call after the loop would send only the final file.
        startUpload();
    }
}

void FileUploadController::addFileUploadItems(const rt::Value& items)
{
    QList<UploadFileVOPtr> given;
    for (const rt::Value& value : valuesOf(items))
        if (auto item = value.as<UploadFileVO>())
            given.append(std::move(item));
    if (given.isEmpty()) {
        m_fileReferenceList->browse();
        return;
    }
    if (!m_uploadFiles)
        throw rt::IllegalOperationError(QStringLiteral("The upload list is none: no file can be added."));
    // The items come ready made, so their `data` must already hold an rt::File: startUpload
    // returns without an event for an item that has none.
    for (const UploadFileVOPtr& item : given) {
        append(item);
        startUpload();
    }
}

void FileUploadController::onSelectFile(const rt::EventPtr& /*event*/)
{
    // Names are gathered before the loop, so a file is skipped when its name was in the list
    // before this selection.
    QStringList listed;
    for (const UploadFileVOPtr& item : items())
        listed << item->name();
    for (const rt::FilePtr& file : m_fileReferenceList->fileList()) {
        if (listed.contains(file->name()))
            continue;
        append(makeItem(file));
        startUpload();
    }
    // Raised even when all the chosen files were skipped.
    dispatchProgress();
}

QList<std::pair<QString, QString>> FileUploadController::fields()
{
    QList<std::pair<QString, QString>> variables;
    // A "path" key in the controller's data wins, even with an empty value, and the controller's
    // own path is added only without one. Data {kind: 0} is sent as an empty `kind` plus the
    // controller's path; without a data object only the path is sent.
    bool hasPath = false;
    const rt::Value data = this->data();
    if (const auto object = data.as<rt::Object>()) {
        for (const QString& key : object->keys()) {
            variables.append({key, fieldText(data.get(key))});
            hasPath = hasPath || key == u"path";
        }
    }
    if (!hasPath)
        variables.append({QStringLiteral("path"), path()});
    return variables;
}

void FileUploadController::startUpload(const UploadFileVOPtr& given)
{
    const QList<UploadFileVOPtr> list = items();
    // Without an argument the newest item is meant, which is why the add methods call this right
    // after each append. Only UPLOADED stops an item here; a FAILED one passes, and that makes a
    // second try possible.
    const UploadFileVOPtr item = given ? given : (list.isEmpty() ? nullptr : list.last());
    if (!item || item->uploadState() == UploadFileVO::UPLOADED)
        return;
    const rt::FilePtr file = item->data().as<rt::File>();
    // A transfer under way is left to end; its state does not show it.
    if (!file || file->uploading())
        return;
    // clearUpload removes exactly these three registrations, so a listener added here needs its
    // counterpart there.
    file->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &FileUploadController::completeUploadHandler));
    file->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::Listener(this, &FileUploadController::failedUploadHandler));
    file->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                           rt::Listener(this, &FileUploadController::failedUploadHandler));
    const QString address = url();
    if (address.isEmpty()) {
        // No upload server: nothing can be sent, and the caller still hears
        // of every item it added.
        logger().warn(QStringLiteral("no upload server: {0} is not sent"), item->name());
        // Reported a turn later, so the caller's add call has returned before the failure arrives.
        // The weak pointer keeps a dropped item from living on just for this message.
        rt::Loop::callLater(this, [this, weakItem = std::weak_ptr<UploadFileVO>(item)] {
            const UploadFileVOPtr failed = weakItem.lock();
            // An item taken off the list in the meantime is no longer reported.
            if (!failed || !items().contains(failed))
                return;
            failed->setUploadState(UploadFileVO::FAILED);
            dispatchEvent(rt::make<ActionEvent>(UPLOAD_FAILED, rt::Value(failed)));
        });
    } else {
        rt::HttpRequest request;
        request.url = address;
        // Collected at sending time, so a repeated upload carries the data and path of that
        // moment, not those of the first try.
        request.variables = fields();
        // The session goes with the request to the channels' own server only.
        request.useCookieStore = false;
        const QByteArray cookies = rt::remoting::SessionCookies::getInstance()->cookieHeaderForOrigin(address);
        // With no cookies for this address the header is left out altogether.
        if (!cookies.isEmpty())
            request.requestHeaders.append({QByteArrayLiteral("Cookie"), cookies});
        file->upload(request, m_field);
    }
    dispatchProgress();
}

void FileUploadController::reUpload(const QString& path)
{
    // Only the last segment is compared: "docs/a.png" looks for an item named "a.png". The first
    // match is taken, and an unknown name does nothing.
    const QString name = FileManager::getFileName(path);
    for (const UploadFileVOPtr& item : items())
        if (item->name() == name) {
            // The item is passed explicitly, since the default would be the last one in the list.
            // If it is already uploaded or still under way, startUpload leaves it alone.
            startUpload(item);
            return;
        }
}

void FileUploadController::stopUpload()
{
    // The items stay in the list with the state they had; only their transfers end. Each item with
    // a file raises a progress event through clearUpload before the single cancel event follows.
    for (const UploadFileVOPtr& item : items())
        clearUpload(item->data().as<rt::File>());
    dispatchEvent(rt::makeEvent(UPLOAD_CANCEL));
}

void FileUploadController::clearUpload(const rt::FilePtr& file)
{
    if (!file)
        return;
    // The handlers come off before cancel(), so nothing raised by cancelling can mark the item as
    // failed. Removal relies on a listener built from the same object and method matching the one
    // startUpload added.
    file->removeEventListener(rt::Event::COMPLETE, rt::Listener(this, &FileUploadController::completeUploadHandler));
    file->removeEventListener(rt::IOErrorEvent::IO_ERROR,
                              rt::Listener(this, &FileUploadController::failedUploadHandler));
    file->removeEventListener(rt::SecurityErrorEvent::SECURITY_ERROR,
                              rt::Listener(this, &FileUploadController::failedUploadHandler));
    file->cancel();
    dispatchProgress();
}

void FileUploadController::removeFiles(const rt::Value& given)
{
    const rt::ValueList removed = valuesOf(given);
    // Runs from the end so that a removal does not shift the entries still to be visited: taking A
    // and C out of A, B, C removes index 2, passes 1, then removes 0. Only the list changes here:
    // unlike removeFile, this cancels no transfer and deletes no temp file, and a later event of a
    // removed file finds no item and is dropped.
    if (m_uploadFiles)
        for (int i = m_uploadFiles->length() - 1; i >= 0; --i) {
            const rt::Value entry = m_uploadFiles->getItemAt(i);
            for (const rt::Value& item : removed)
                if (entry.isObject() && entry.as<rt::Object>() == item.as<rt::Object>()) {
                    m_uploadFiles->removeItemAt(i);
                    // The entry is gone, so a second mention of it in the given values must not
                    // remove its neighbour.
                    break;
                }
        }
    dispatchProgress();
}

void FileUploadController::discard(const UploadFileVOPtr& item, bool take)
{
    const rt::FilePtr file = item->data().as<rt::File>();
    // The transfer is ended before the file it reads is handed over for deletion.
    clearUpload(file);
    if (file) {
        try {
            // Looked up by name at run time, so this code needs no link to the device class and
            // still works where none is registered; the file is then kept and only a log line
            // written.
            const auto cls = rt::ClassRegistry::instance().find(DEVICE_FILE_MANAGER);
            const auto manager = cls ? cls->callStatic(QStringLiteral("getInstance")).as<rt::Object>() : nullptr;
            if (manager)
                manager->invokeMethod(QStringLiteral("deleteTempFile"), {rt::Value(file), rt::Value(false)});
            else
                logger().debug(QStringLiteral("no device file manager: {0} stays"), file->nativePath());
        } catch (const rt::Error& error) {
            // A failed deletion is logged and goes no further, so the item can still leave the
            // list below.
            logger().debug(QStringLiteral("{0} not deleted: {1}"), file->nativePath(), error.message());
        }
    }
    if (take && m_uploadFiles) {
        // The index is looked up only now because clearUpload raises a progress event, and its
        // listeners may have changed the list.
        const int index = m_uploadFiles->getItemIndex(rt::Value(item));
        if (index >= 0)
            m_uploadFiles->removeItemAt(index);
    }
}

void FileUploadController::removeFile(const UploadFileVOPtr& item)
{
    // A null item, or one that is not in this list, is left untouched, its file included.
    if (item && items().contains(item))
        discard(item, true);
}

void FileUploadController::doRemoveTempFile()
{
    // Passing false keeps the items listed while their transfers are cancelled and their temp
    // files given up for deletion.
    for (const UploadFileVOPtr& item : items())
        discard(item, false);
}

void FileUploadController::removeFailedUploadFiles()
{
    // Anything short of UPLOADED goes, so a transfer still under way is cancelled and dropped
    // along with the failed ones. The loop runs over the separate list from items(), which makes
    // removing inside it possible.
    for (const UploadFileVOPtr& item : items())
        if (item->uploadState() != UploadFileVO::UPLOADED)
            discard(item, true);
}

void FileUploadController::completeUploadHandler(const rt::EventPtr& event)
{
    const auto file = std::dynamic_pointer_cast<rt::File>(event->target());
    const UploadFileVOPtr item = itemOf(event->target());
    // No item holds this file any more, for instance after removeFiles, so there is nothing to
    // report.
    if (!item)
        return;
    // The state is set first because clearUpload raises a progress event: its listeners already
    // find this item UPLOADED, and isUploadComplete counts it. uploaded() then runs before
    // UPLOAD_COMPLETE goes out.
    item->setUploadState(UploadFileVO::UPLOADED);
    clearUpload(file);
    uploaded(item);
    dispatchEvent(rt::make<ActionEvent>(UPLOAD_COMPLETE, rt::Value(item)));
}

void FileUploadController::failedUploadHandler(const rt::EventPtr& event)
{
    const UploadFileVOPtr item = itemOf(event->target());
    if (!item)
        return;
    // Unlike on completion, the item keeps its place in the list and the file its handlers, and
    // FAILED does not stop startUpload, so reUpload can send it again.
    item->setUploadState(UploadFileVO::FAILED);
    dispatchEvent(rt::make<ActionEvent>(UPLOAD_FAILED, rt::Value(item)));
}

void FileUploadController::dispatchProgress()
{
    // The event is built only if someone would hear it. It is given nothing but its type, so it
    // says that something changed and listeners read the details from the items.
    if (willTrigger(UPLOAD_PROGRESS))
        dispatchEvent(rt::make<rt::ProgressEvent>(UPLOAD_PROGRESS));
}

} // namespace os::ui::control::file::controller
