/*
 * Gathers a report's text, photos and voice clips, uploads the files and passes the result to the
 * function stored in m_sendFunction. A captured photo comes in through mediaCompleteHandler and
 * addPhoto, a clip through addClip; both become upload items whose url is built from m_path, so
 * setPath has to come before the first file. send() puts the number of files into m_uploadCount,
 * uploadEndedHandler counts it down, and finishSend runs at zero to report failures or hand the
 * report over. The count is -1 while no send runs, and m_disposed closes the way in for files,
 * captures and upload events.
 */
#include "qiv/vesk/broadcast/BroadcastView.h"

#include "os/device/Device.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/sns/util/SnsSettings.h"
#include "os/ui/Surface.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Function.h"
#include "rt/net/HttpClient.h"
#include "rt/storage/EncryptedLocalStore.h"

#include <QUrl>
#include <QUuid>

namespace qiv::vesk::broadcast {

using os::kernel::event::ActionEvent;
using os::ui::control::file::controller::FileManager;
using os::ui::control::file::controller::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;
using os::ui::media::MediaManager;

BroadcastView::BroadcastView() : m_uploader(rt::make<FileUploadController>())
{
    // send() and dispose() empty this collection without checking for null, so it has to be there
    // from the start.
    m_uploader->setUploadFiles(rt::ArrayCollection::create());
    for (const QString& type : {FileUploadController::UPLOAD_COMPLETE, FileUploadController::UPLOAD_FAILED})
        m_uploader->addEventListener(type, rt::Listener(this, &BroadcastView::uploadEndedHandler));
}

BroadcastView::~BroadcastView()
{
    stopListening();
}

void BroadcastView::setPath(const QString& path)
{
    m_path = path;
    QString directory = controller::VeskApplicationController::getInstance()->getUserDirectory();
    // Only the upload path loses its leading slash; attachmentOf keeps it in the url. With a
    // directory "/u/7" and the path "/broadcast" the queue gets "u/7/broadcast". No separator is
    // put in, so the path must bring its own slash.
    if (directory.startsWith(u'/'))
        directory.remove(0, 1);
    m_uploader->setPath(directory + path);
}

void BroadcastView::setBusy()
{
    m_busy = true;
}

void BroadcastView::removeBusy()
{
    m_busy = false;
}

void BroadcastView::launchCamera()
{
    if (m_disposed)
        return;
    // An earlier wait, for the camera or the gallery, ends first, so one completion cannot reach
    // the handler through two registrations.
    stopListening();
    const auto media = os::device::Device::mediaManager();
    m_waiting = true;
    media->addEventListener(MediaManager::CAMERA_COMPLETE, rt::Listener(this, &BroadcastView::mediaCompleteHandler));
    media->launchCamera();
}

void BroadcastView::browseGallery()
{
    if (m_disposed)
        return;
    stopListening();
    const auto media = os::device::Device::mediaManager();
    // Set before the gallery opens: stopListening does nothing while this is false, so a
    // completion that came at once would leave the listener in place.
    m_waiting = true;
    media->addEventListener(MediaManager::GALLERY_COMPLETE, rt::Listener(this, &BroadcastView::mediaCompleteHandler));
    media->browseGallery();
}

void BroadcastView::cancelWait()
{
    stopListening();
}

// Ends a wait for a photo and may be called at any time, since without a wait it returns at once.
// The flag does not tell which source was asked, so the handler is taken off both event types.
void BroadcastView::stopListening()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    const auto media = os::device::Device::mediaManager();
    for (const QString& type : {MediaManager::CAMERA_COMPLETE, MediaManager::GALLERY_COMPLETE})
        media->removeEventListener(type, rt::Listener(this, &BroadcastView::mediaCompleteHandler));
}

void BroadcastView::mediaCompleteHandler(const rt::EventPtr& event)
{
    // The wait ends before the event is looked at, so an event without a file ends it too.
    stopListening();
    const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
    if (const auto file = action ? action->data().as<rt::File>() : nullptr)
        addPhoto(file);
}

BroadcastView::UploadFileVOPtr BroadcastView::attachmentOf(const rt::FilePtr& file, const QString& description) const
{
    const auto item = rt::make<UploadFileVO>();
    item->setId(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    item->setName(file->name());
    // The url is fixed when the file is added; a later setPath does not change items already made.
    // With "/u/7", "/broadcast" and "a.jpg" it is "/u/7/broadcast/a.jpg".
    item->setUrl(controller::VeskApplicationController::getInstance()->getUserDirectory() + m_path + u'/' +
                 file->name());
    item->setData(rt::toValue(file));
    item->setDescription(description);
    return item;
}

void BroadcastView::addPhoto(const rt::FilePtr& file)
{
    if (m_disposed || !file)
        return;
    const UploadFileVOPtr item = attachmentOf(file, QString());
    m_images.prepend(item);
    // The local copy sits where the file server keeps the photo; a load or
    // a path the storage refuses leaves the photo attached without it.
    QString copy = item->url();
    if (copy.startsWith(u'/'))
        copy.remove(0, 1);
    // The callback captures the target path by value and nothing of the view, so it can still run
    // after the composer has gone.
    FileManager::getFileByteArray(file->url(), rt::Value::null(), [copy](const rt::Value&, const QByteArray& bytes) {
        FileManager::saveFile(copy, bytes);
    });
}

void BroadcastView::addClip(const rt::FilePtr& file, const QString& duringLabel)
{
    if (m_disposed || !file)
        return;
    sendSpeechRequest(file);
    m_voices.append(attachmentOf(file, duringLabel));
}

QString BroadcastView::cuid() const
{
    return os::sns::util::SnsSettings::value(SPEECH_CUID);
}

void BroadcastView::sendSpeechRequest(const rt::FilePtr& clip) const
{
    const QString endpoint = os::sns::util::SnsSettings::endpoint(SPEECH_SERVER, SPEECH_PATH);
    if (endpoint.isEmpty() || !clip)
        return;
    const std::optional<QByteArray> token = rt::EncryptedLocalStore::getItem(SPEECH_TOKEN);
    // Each value stands between apostrophes; what is inside is
    // percent-encoded so that no value can end its quotes or add a parameter.
    const auto quoted = [](const QString& value) { return "'" + QUrl::toPercentEncoding(value) + "'"; };
    // A missing token is sent as an empty pair of apostrophes. An apostrophe inside a value
    // becomes %27, so a'b is sent as 'a%27b'.
    const QByteArray query = "lan=" + quoted(m_lan) + "&cuid=" + quoted(cuid()) +
                             "&token=" + quoted(token ? QString::fromUtf8(*token) : QString());
    rt::HttpRequest request;
    request.url = endpoint + u'?' + QString::fromLatin1(query);
    request.method = rt::HttpRequest::POST;
    request.contentType = QStringLiteral("audio/wav;rate=8000");
    request.data = clip->read();
    request.privateAddress = true;
    request.useCookieStore = false;
    rt::HttpClient::load(request);
}

void BroadcastView::deleteFile(const UploadFileVOPtr& clip)
{
    // Compares pointers: the caller must pass the item held in the list, not another one with the
    // same name.
    m_voices.removeAll(clip);
}

void BroadcastView::send()
{
    if (m_disposed || m_uploadCount > 0)
        return;
    if (m_text.trimmed().isEmpty()) {
        os::ui::window::Notice::show(EMPTY_TEXT);
        return;
    }
    setBusy();
    m_failed.clear();
    const QList<UploadFileVOPtr> files = m_images + m_voices;
    // The count is complete before the first file is queued, so an upload that ends during
    // addFiles cannot bring it to zero early. The loop below runs over the local copy, which later
    // changes to the member lists do not touch.
    m_uploadCount = static_cast<int>(files.size());
    if (m_uploadCount == 0) {
        finishSend();
        return;
    }
    m_uploadStatusShown = true;
    // A resend uploads every file again and lists each once: the queue
    // forgets the previous send's items.
    m_uploader->uploadFiles()->removeAll();
    for (const UploadFileVOPtr& item : files)
        m_uploader->addFiles(item->data());
}

void BroadcastView::uploadEndedHandler(const rt::EventPtr& event)
{
    if (m_disposed || m_uploadCount <= 0)
        return;
    if (event->type() == FileUploadController::UPLOAD_FAILED) {
        const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
        // The queue was given only the file value, not the item, so the failed file is matched to
        // the composer's item by the identity of the file object.
        if (const auto item = action ? action->data().as<UploadFileVO>() : nullptr)
            for (const UploadFileVOPtr& mine : m_images + m_voices)
                if (mine->data().objectPtr() == item->data().objectPtr())
                    m_failed.append(mine);
    }
    // Failed and completed uploads both count as ended. Two photos and one clip start at 3 and go
    // 2, 1, 0; the last one finishes the send whatever its outcome.
    if (--m_uploadCount == 0)
        finishSend();
}

void BroadcastView::finishSend()
{
    m_uploadStatusShown = false;
    if (!m_failed.isEmpty()) {
        QStringList names;
        for (const UploadFileVOPtr& item : std::as_const(m_failed))
            names << item->name();
        m_failed.clear();
        // Back to idle before the notice, so that send() accepts another try.
        m_uploadCount = -1;
        removeBusy();
        os::ui::window::Notice::show(UPLOAD_FAILED + names.join(QStringLiteral("、")));
        return;
    }
    const bool any = !m_images.isEmpty() || !m_voices.isEmpty();
    // A report of text alone passes null instead of an empty document.
    const rt::Value xml = any ? rt::toValue(getUploadFileXML()) : rt::Value::null();
    m_uploadCount = -1;
    if (const auto function = m_sendFunction.as<rt::Function>())
        (*function)({rt::Value(m_text), xml});
}

rt::XmlPtr BroadcastView::getUploadFileXML()
{
    // Keeps the list as it was written out, photos before clips, for attachments() to answer
    // later.
    m_attachments = m_images + m_voices;
    const rt::XmlPtr root = rt::Xml::createElement(QStringLiteral("data"));
    const rt::XmlPtr list = rt::Xml::createElement(QStringLiteral("attachments"));
    root->appendChild(list);
    for (const UploadFileVOPtr& item : std::as_const(m_attachments)) {
        const auto file = item->data().as<rt::File>();
        const rt::XmlPtr element = rt::Xml::createElement(QStringLiteral("attachment"));
        element->setAttribute(QStringLiteral("name"), item->name());
        element->setAttribute(QStringLiteral("description"), item->description());
        element->setAttribute(QStringLiteral("type"), file ? u'.' + file->type() : QString());
        element->setAttribute(QStringLiteral("url"), item->url());
        list->appendChild(element);
    }
    return root;
}

void BroadcastView::dispose()
{
    stopListening();
    m_disposed = true;
    m_images.clear();
    m_voices.clear();
    m_uploadCount = -1;
    m_uploader->uploadFiles()->removeAll();
}

// Disposes before the base class closes the view, so the capture wait and the upload queue are
// already cleared by then.
void BroadcastView::closeView()
{
    dispose();
    core::view::SubView::closeView();
}

} // namespace qiv::vesk::broadcast
