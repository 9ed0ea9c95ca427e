/*
 * Builds the report composer's screen and runs its work: taking in photos and recorded clips,
 * uploading them, and passing text and attachment document to m_sendFunction. m_images and
 * m_voices hold the content; showPhotos and showClips redraw the screen from them and have to
 * follow each change. Buttons lead to the camera, the gallery or the recorder, whose events come
 * back through handlers to addPhoto and addClip. send() raises the busy overlay and sets
 * m_uploadCount, uploadEndedHandler counts it down, and finishSend reports failures or hands over.
 * setPath must come before the first file, as item urls are built from m_path.
 */
#include "qiv/vesk/broadcast/view/BroadcastView.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/sns/util/SnsSettings.h"
#include "os/ui/Surface.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/UserVoiceDisplay.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/broadcast/view/ImageList.h"
#include "qiv/vesk/broadcast/view/ImageListItemRenderer.h"
#include "qiv/vesk/comment/view/SoundRecordingView.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ActionBarLook.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/net/HttpClient.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextArea.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <QUrl>
#include <QUuid>

namespace qiv::vesk::broadcast::view {

using os::kernel::event::ActionEvent;
using os::ui::control::file::controller::FileManager;
using os::ui::control::file::controller::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;
using os::ui::media::MediaManager;

namespace {
// A rectangle of one colour that fills whatever holds it, as both sizes are percentages.
// buildScreen lays it under the busy indicator, black at an alpha of 0.3, so the page stays
// visible through it.
std::shared_ptr<tk::Rect> ground(std::uint32_t color, double alpha)
{
    auto rect = rt::make<tk::Rect>();
    rect->setPercentWidth(100);
    rect->setPercentHeight(100);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}

std::shared_ptr<tk::Button> button(const char* id, const QString& label)
{
    auto made = rt::make<tk::Button>();
    made->setId(QString::fromLatin1(id));
    made->setLabel(label);
    return made;
}

// Changes both flags together: a part that is only invisible would still keep its room in the
// layout and leave a gap.
void show(tk::UIComponent& part, bool shown)
{
    part.setVisible(shown);
    part.setIncludeInLayout(shown);
}
} // namespace

// The queue gets its collection and listeners before the screen is built, so the upload side is
// complete once a button exists. Other methods use the screen parts without null checks and rely
// on buildScreen having run here.
BroadcastView::BroadcastView() : m_uploader(rt::make<FileUploadController>())
{
    m_uploader->setUploadFiles(rt::ArrayCollection::create());
    for (const QString& type : {FileUploadController::UPLOAD_COMPLETE, FileUploadController::UPLOAD_FAILED})
        m_uploader->addEventListener(type, rt::Listener(this, &BroadcastView::uploadEndedHandler));
    buildScreen();
}

// Creates the parts once and wires their events to the composer's methods. Parts that later
// methods change are kept in members; the rest are held only by their containers.
void BroadcastView::buildScreen()
{
    setPercentWidth(100);
    setPercentHeight(100);
    // setCurrentState switches between these two by name, and stateChanged turns the switch into a
    // new head height.
    setStates({rt::make<tk::State>(NORMAL), rt::make<tk::State>(INPUT_STATE)});

    m_btnClose = core::view::actionbar::makeBackButton();
    m_btnClose->setId(QStringLiteral("btnClose"));
    m_btnClose->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { closeView(); }));
    setNavigationContent({m_btnClose});
    m_btnSend = button("btnSend", QStringLiteral("发送"));
    m_btnSend->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) { send(); }));
    setActionContent({m_btnSend});

    const auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->setGap(8);
    page->setPaddings(10, 0, 10, 10);

    m_headContent = rt::make<tk::Group>();
    m_headContent->setId(QStringLiteral("headContent"));
    m_headContent->setPercentWidth(100);
    m_headContent->setHeight(NORMAL_HEAD_HEIGHT);
    m_txtComment = rt::make<tk::TextArea>();
    m_txtComment->setId(QStringLiteral("txtComment"));
    m_txtComment->setPercentWidth(100);
    m_txtComment->setPercentHeight(100);
    m_txtComment->setPrompt(QStringLiteral("说说您身边的新鲜事…"));
    m_txtComment->addEventListener(tk::FocusEvent::FOCUS_IN,
                                   rt::Listener::function([this](const rt::EventPtr&) { textFocusIn(); }));
    m_txtComment->addEventListener(tk::FocusEvent::FOCUS_OUT,
                                   rt::Listener::function([this](const rt::EventPtr&) { textFocusOut(); }));
    m_headContent->addElement(m_txtComment);
    setHeadContent({m_headContent});

    const auto tools = rt::make<tk::HGroup>();
    tools->setPercentWidth(100);
    tools->setGap(8);
    m_rollButton = button("rollButton", QStringLiteral("相册"));
    m_rollButton->addEventListener(tk::MouseEvent::CLICK,
                                   rt::Listener::function([this](const rt::EventPtr&) { browseGallery(); }));
    m_cameraButton = button("cameraButton", QStringLiteral("拍照"));
    m_cameraButton->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener::function([this](const rt::EventPtr&) { launchCamera(); }));
    m_vioce = button("vioce", QStringLiteral("语音"));
    m_vioce->addEventListener(tk::MouseEvent::CLICK,
                              rt::Listener::function([this](const rt::EventPtr&) { openRecorder(); }));
    // Hides the soft keyboard: taking the focus from the text area ends the input state.
    m_lbKeyBoard = button("lbKeyBoard", QStringLiteral("键盘"));
    m_lbKeyBoard->addEventListener(tk::MouseEvent::CLICK,
                                   rt::Listener::function([this](const rt::EventPtr&) { textFocusOut(); }));
    // Hidden once made: a button hidden before its skin has measured its
    // label keeps a label cut to nothing when it shows.
    m_lbKeyBoard->addEventListener(QStringLiteral("creationComplete"),
                                   rt::Listener::function([this](const rt::EventPtr&) {
                                       if (currentState() != INPUT_STATE)
                                           show(*m_lbKeyBoard, false);
                                   }));
    tools->addElement(m_rollButton);
    tools->addElement(m_cameraButton);
    tools->addElement(m_vioce);
    tools->addElement(m_lbKeyBoard);
    page->addElement(tools);

    m_attUploadStatusDisplay = rt::make<tk::Label>();
    m_attUploadStatusDisplay->setId(QStringLiteral("attUploadStatusDisplay"));
    m_attUploadStatusDisplay->setText(UPLOADING);
    show(*m_attUploadStatusDisplay, false);
    page->addElement(m_attUploadStatusDisplay);

    const auto photos = rt::make<tk::Group>();
    photos->setPercentWidth(100);
    photos->setHeight(200);
    m_fileList = rt::make<ImageList>();
    m_fileList->setId(QStringLiteral("fileList"));
    m_fileList->setItemHeight(200);
    m_fileList->setItemWidth(150);
    // The list shows this separate collection, not m_images itself, so a change to m_images is not
    // seen until showPhotos copies it over.
    m_shownImages = rt::ArrayCollection::create();
    m_fileList->setDataProvider(m_shownImages);
    m_fileList->addEventListener(
        QStringLiteral("initialize"), rt::Listener::function([this](const rt::EventPtr&) {
            // The tile factory is made when the list initializes, not in the constructor, because
            // m_path is still empty while the constructor runs. The tiles get the path as it
            // stands at that moment, so setPath has to be called before the list is initialized.
            auto tiles = rt::make<rt::ClassFactory>(&ImageListItemRenderer::staticClass());
            tiles->setProperties(rt::Value(rt::PlainObject::create({{"path", rt::Value(m_path)}})));
            m_fileList->setItemRenderer(rt::toValue(tiles));
        }));
    photos->addElement(m_fileList);
    page->addElement(photos);

    m_attachmentList = rt::make<tk::VGroup>();
    m_attachmentList->setId(QStringLiteral("attachmentList"));
    m_attachmentList->setPercentWidth(100);
    m_attachmentList->setGap(4);
    // The delete buttons in the rows dispatch this event on the list itself, so this one listener
    // serves all rows and survives their being rebuilt.
    m_attachmentList->addEventListener(DELETE_FILE, rt::Listener(this, &BroadcastView::deleteFileHandler));
    page->addElement(m_attachmentList);
    addElement(page);

    // Added after the page, so it lies on top of it and takes the taps while shown. A tap drops
    // the busy state but does not stop uploads: with two of three files still to end,
    // m_uploadCount is 2 and send() goes on refusing.
    m_busyContainer = rt::make<tk::Group>();
    m_busyContainer->setId(QStringLiteral("busyContainer"));
    m_busyContainer->setPercentWidth(100);
    m_busyContainer->setPercentHeight(100);
    m_busyContainer->addElement(ground(0x000000, 0.3));
    const auto indicator = rt::make<tk::BusyIndicator>();
    indicator->setHorizontalCenter(0);
    indicator->setVerticalCenter(0);
    m_busyContainer->addElement(indicator);
    m_busyContainer->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener::function([this](const rt::EventPtr&) { removeBusy(); }));
    show(*m_busyContainer, false);
    addElement(m_busyContainer);
}

// The text area is the only store for the text; there is no copy in a member to keep in step.
QString BroadcastView::text() const
{
    return m_txtComment->text();
}

void BroadcastView::setText(const QString& text)
{
    m_txtComment->setText(text);
}

void BroadcastView::textFocusIn()
{
    // The prompt is cleared on the first focus and not put back by textFocusOut.
    m_txtComment->setPrompt(QString());
    m_txtComment->setText(u' ' + m_txtComment->text());
    setCurrentState(INPUT_STATE, false);
    show(*m_lbKeyBoard, true);
}

// Runs when the text area loses the focus and also for a tap on the keyboard button, so one tap
// may call it twice. Both steps set fixed values, so repeating them changes nothing.
void BroadcastView::textFocusOut()
{
    setCurrentState(NORMAL, false);
    show(*m_lbKeyBoard, false);
}

void BroadcastView::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    core::view::SubView::stateChanged(oldState, newState, recursive);
    // Any state other than the input state gets the normal height, so the head cannot keep the
    // input height after leaving that state.
    m_headContent->setHeight(newState == INPUT_STATE ? INPUT_HEAD_HEIGHT : NORMAL_HEAD_HEIGHT);
}

void BroadcastView::openRecorder()
{
    // m_recorder doubles as the mark that a recorder is open, so a second tap on the voice button
    // opens no second one until closeRecorder has cleared it.
    if (m_disposed || m_recorder)
        return;
    m_recorder = rt::make<comment::view::SoundRecordingView>();
    m_recorder->setPath(m_path);
    m_recorder->addEventListener(comment::view::SoundRecordingView::RECORD_COMPLETE,
                                 rt::Listener(this, &BroadcastView::recordCompleteHandler));
    // The recorder is pressed and held: letting go ends in a tap, which closes it.
    m_recorder->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this](const rt::EventPtr&) { closeRecorder(); }));
    // The recorder opens inside the part named coverGroup when there is one, otherwise over the
    // application.
    const auto cover = partAs<tk::Group>(QStringLiteral("coverGroup"));
    os::ui::Surface::viewManager()->open(rt::toValue(m_recorder),
                                         cover ? rt::toValue(cover) : os::ui::Surface::applicationTarget());
}

void BroadcastView::closeRecorder()
{
    // The member is emptied before the view manager is called, so a nested call finds null and
    // does nothing. The local pointer keeps the recorder alive until close returns, and with no
    // recorder open the method has no effect.
    if (const auto recorder = std::exchange(m_recorder, nullptr))
        os::ui::Surface::viewManager()->close(rt::toValue(recorder));
}

void BroadcastView::recordCompleteHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
    const auto file = action ? action->data().as<rt::File>() : nullptr;
    if (!file)
        return;
    // The label travels in the event's context under "duringlabel". When the context or the entry
    // is missing, the clip is still added, with an empty description.
    const rt::Value label =
        action->context().isNullish() ? rt::Value() : action->context().get(QStringLiteral("duringlabel"));
    addClip(file, label.isNullish() ? QString() : label.toString());
}

void BroadcastView::deleteFileHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
    if (const auto clip = action ? action->data().as<UploadFileVO>() : nullptr)
        deleteFile(clip);
}

// Rebuilds the shown collection from m_images in the same order. Emptying it first means that
// calling this twice does not show a photo twice.
void BroadcastView::showPhotos()
{
    m_shownImages->removeAll();
    for (const UploadFileVOPtr& item : std::as_const(m_images))
        m_shownImages->addItem(rt::toValue(item));
}

// Throws away all rows and makes new ones from m_voices, so a row never has to be found or
// renumbered after a deletion.
void BroadcastView::showClips()
{
    m_attachmentList->removeAllElements();
    for (const UploadFileVOPtr& clip : std::as_const(m_voices)) {
        const auto row = rt::make<tk::HGroup>();
        row->setPercentWidth(100);
        row->setVerticalAlign(QStringLiteral("middle"));
        const auto voice = rt::make<os::ui::control::UserVoiceDisplay>();
        voice->setDuringTime(clip->description());
        voice->setPercentWidth(100);
        row->addElement(voice);
        const auto remove = button("deleteButton", QStringLiteral("删除"));
        // The row's button must not keep a deleted clip alive, so it holds it weakly. Once nothing
        // else holds the clip, lock() gives null and the tap does nothing.
        const std::weak_ptr<UploadFileVO> weak = clip;
        remove->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this, weak](const rt::EventPtr&) {
                                     // The strong pointer lasts through the dispatch, which runs
                                     // deleteFile: that takes the clip out of m_voices and removes
                                     // this very row while the event is still being handled.
                                     if (const auto held = weak.lock())
                                         m_attachmentList->dispatchEvent(
                                             rt::make<ActionEvent>(DELETE_FILE, rt::toValue(held)));
                                 }));
        row->addElement(remove);
        m_attachmentList->addElement(row);
    }
}

BroadcastView::~BroadcastView()
{
    // The media manager belongs to the device and is not owned here, so a handler still registered
    // there has to be taken off.
    stopListening();
}

void BroadcastView::setPath(const QString& path)
{
    m_path = path;
    QString directory = vesk::controller::VeskApplicationController::getInstance()->getUserDirectory();
    // One leading slash is dropped for the queue alone, so "/d/3" with "/broadcast" gives
    // "d/3/broadcast". attachmentOf reads the directory again and leaves its slash in the url.
    if (directory.startsWith(u'/'))
        directory.remove(0, 1);
    m_uploader->setPath(directory + path);
}

void BroadcastView::setBusy()
{
    // The flag and the overlay change together here and in removeBusy: send() goes by the flag,
    // the listener by the overlay. Setting one alone would block sending with nothing to see, or
    // the reverse.
    m_busy = true;
    show(*m_busyContainer, true);
}

void BroadcastView::removeBusy()
{
    m_busy = false;
    show(*m_busyContainer, false);
}

void BroadcastView::launchCamera()
{
    if (m_disposed)
        return;
    // Drops a wait left over from an earlier tap, for instance a gallery that was closed without a
    // choice, so that only the latest request is listened for.
    stopListening();
    const auto media = os::device::Device::mediaManager();
    // The flag goes up before the camera starts, because stopListening uses it to decide whether
    // there is a listener to remove.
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
    m_waiting = true;
    media->addEventListener(MediaManager::GALLERY_COMPLETE, rt::Listener(this, &BroadcastView::mediaCompleteHandler));
    media->browseGallery();
}

// Ends only the listening; a camera or gallery already open is not closed, and a photo it then
// reports is not added.
void BroadcastView::cancelWait()
{
    stopListening();
}

void BroadcastView::stopListening()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    const auto media = os::device::Device::mediaManager();
    // One flag covers both sources, so the handler is removed from both event types, whichever was
    // in use. The listener is built again from the same object and method as at registration.
    for (const QString& type : {MediaManager::CAMERA_COMPLETE, MediaManager::GALLERY_COMPLETE})
        media->removeEventListener(type, rt::Listener(this, &BroadcastView::mediaCompleteHandler));
}

void BroadcastView::mediaCompleteHandler(const rt::EventPtr& event)
{
    // One wait takes one photo: listening ends before the photo is added, and an event that
    // carries no file ends the wait as well.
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
    // The file name is the last part of the url, so two files of the same name get the same url
    // although their ids differ. A file "b.wav" under "/d/3" and "/broadcast" gets
    // "/d/3/broadcast/b.wav".
    item->setUrl(vesk::controller::VeskApplicationController::getInstance()->getUserDirectory() + m_path + u'/' +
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
    // Newest first: adding A and then B leaves B, A. The upload order and the attachment document
    // follow this order.
    m_images.prepend(item);
    showPhotos();
    // The local copy sits where the file server keeps the photo; a load or
    // a path the storage refuses leaves the photo attached without it.
    QString copy = item->url();
    if (copy.startsWith(u'/'))
        copy.remove(0, 1);
    // Only the path string is captured, so the load may end after the composer is closed without
    // touching it.
    FileManager::getFileByteArray(file->url(), rt::Value::null(), [copy](const rt::Value&, const QByteArray& bytes) {
        FileManager::saveFile(copy, bytes);
    });
}

void BroadcastView::addClip(const rt::FilePtr& file, const QString& duringLabel)
{
    if (m_disposed || !file)
        return;
    // The clip goes to the speech service apart from the upload: nothing comes back from this
    // call, and the clip is attached whether or not a request was sent.
    sendSpeechRequest(file);
    m_voices.append(attachmentOf(file, duringLabel));
    showClips();
}

QString BroadcastView::cuid() const
{
    return os::sns::util::SnsSettings::value(SPEECH_CUID);
}

void BroadcastView::sendSpeechRequest(const rt::FilePtr& clip) const
{
    const QString endpoint = os::sns::util::SnsSettings::endpoint(SPEECH_SERVER, SPEECH_PATH);
    // Without a speech address nothing is sent, and the stored token is not even read.
    if (endpoint.isEmpty() || !clip)
        return;
    const std::optional<QByteArray> token = rt::EncryptedLocalStore::getItem(SPEECH_TOKEN);
    // Each value stands between apostrophes; what is inside is
    // percent-encoded so that no value can end its quotes or add a parameter.
    const auto quoted = [](const QString& value) { return "'" + QUrl::toPercentEncoding(value) + "'"; };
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
    // A clip that is not in the list, such as one already deleted or a photo's item, stops here,
    // so its file is not touched. The match is by pointer.
    if (m_voices.removeAll(clip) == 0)
        return;
    // The clip is the composer's own recording: nothing else needs its file.
    os::device::Device::fileManager()->deleteTempFile(clip->data());
    showClips();
}

void BroadcastView::send()
{
    // While the overlay is up a send is on its way; a tap on it lets the
    // listener send again (after a refusal, say).
    if (m_disposed || m_busy || m_uploadCount > 0)
        return;
    // The test uses a trimmed copy, so the space that textFocusIn puts in front does not pass as
    // content. The text handed over in finishSend is not trimmed.
    if (text().trimmed().isEmpty()) {
        os::ui::window::Notice::show(EMPTY_TEXT);
        return;
    }
    setBusy();
    m_failed.clear();
    const QList<UploadFileVOPtr> files = m_images + m_voices;
    // Set to the full number before any file is queued; counting up inside the loop could reach
    // zero again after the first file if its upload ended at once.
    m_uploadCount = static_cast<int>(files.size());
    // No upload event will come for a report of text alone, so the send is finished directly.
    if (m_uploadCount == 0) {
        finishSend();
        return;
    }
    m_uploadStatusShown = true;
    show(*m_attUploadStatusDisplay, true);
    // A resend uploads every file again and lists each once: the queue
    // forgets the previous send's items.
    m_uploader->uploadFiles()->removeAll();
    for (const UploadFileVOPtr& item : files)
        m_uploader->addFiles(item->data());
}

void BroadcastView::uploadEndedHandler(const rt::EventPtr& event)
{
    // Drops endings that belong to no running send: the count is -1 when idle and after dispose().
    if (m_disposed || m_uploadCount <= 0)
        return;
    if (event->type() == FileUploadController::UPLOAD_FAILED) {
        const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
        if (const auto item = action ? action->data().as<UploadFileVO>() : nullptr)
            for (const UploadFileVOPtr& mine : m_images + m_voices)
                if (mine->data().objectPtr() == item->data().objectPtr())
                    m_failed.append(mine);
    }
    // Both outcomes lower the count. With one photo and two clips it goes from 3 to 2, 1 and 0,
    // and a failure in between does not cut the send short, so the notice can name all recorded
    // failures at once.
    if (--m_uploadCount == 0)
        finishSend();
}

void BroadcastView::finishSend()
{
    m_uploadStatusShown = false;
    show(*m_attUploadStatusDisplay, false);
    if (!m_failed.isEmpty()) {
        QStringList names;
        for (const UploadFileVOPtr& item : std::as_const(m_failed))
            names << item->name();
        // The names are already copied, so the failures are cleared, the count returns to idle and
        // the overlay comes down before the notice. The photos and clips stay in their lists for
        // the next try.
        m_failed.clear();
        m_uploadCount = -1;
        removeBusy();
        os::ui::window::Notice::show(UPLOAD_FAILED + names.join(QStringLiteral("、")));
        return;
    }
    const bool any = !m_images.isEmpty() || !m_voices.isEmpty();
    const rt::Value xml = any ? rt::toValue(getUploadFileXML()) : rt::Value::null();
    // The count is idle before the function runs, but the busy overlay stays up: success here
    // means only that the files arrived, not that the report was accepted. It comes down through
    // removeBusy.
    m_uploadCount = -1;
    if (const auto function = m_sendFunction.as<rt::Function>())
        (*function)({rt::Value(text()), xml});
}

rt::XmlPtr BroadcastView::getUploadFileXML()
{
    // With photos B, A and clips C, D the document lists B, A, C, D. The list is kept in
    // m_attachments and is replaced at the next call.
    m_attachments = m_images + m_voices;
    const rt::XmlPtr root = rt::Xml::createElement(QStringLiteral("data"));
    const rt::XmlPtr list = rt::Xml::createElement(QStringLiteral("attachments"));
    root->appendChild(list);
    for (const UploadFileVOPtr& item : std::as_const(m_attachments)) {
        const auto file = item->data().as<rt::File>();
        const rt::XmlPtr element = rt::Xml::createElement(QStringLiteral("attachment"));
        element->setAttribute(QStringLiteral("name"), item->name());
        element->setAttribute(QStringLiteral("description"), item->description());
        // The dot is added here, so a file type jpg is written as .jpg. An item whose data is not
        // a file gets an empty type.
        element->setAttribute(QStringLiteral("type"), file ? u'.' + file->type() : QString());
        element->setAttribute(QStringLiteral("url"), item->url());
        list->appendChild(element);
    }
    return root;
}

void BroadcastView::dispose()
{
    stopListening();
    // Nothing sets this back, so a disposed composer stays out of use. It is set before the
    // recorder closes, so a clip reported during the closing is turned away by addClip.
    m_disposed = true;
    closeRecorder();
    m_images.clear();
    m_voices.clear();
    // The lists are empty by now, so these two calls clear the screen and release the items held
    // by the shown collection.
    showPhotos();
    showClips();
    m_uploadCount = -1;
    m_uploader->uploadFiles()->removeAll();
}

void BroadcastView::closeView()
{
    // Clears the composer's own work while the view is still open, then lets the base class close
    // it.
    dispose();
    core::view::SubView::closeView();
}

} // namespace qiv::vesk::broadcast::view
