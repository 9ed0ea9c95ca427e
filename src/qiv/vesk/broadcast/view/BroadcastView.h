#pragma once

#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "qiv/vesk/core/view/SubView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/storage/File.h"
#include "rt/xml/Xml.h"

namespace tk {
class Button;
class Group;
class Label;
class TextArea;
class VGroup;
} // namespace tk
namespace os::ui::control {
class LinkButton;
}

namespace qiv::vesk::comment::view {
class SoundRecordingView;
}

namespace qiv::vesk::broadcast::view {

class ImageList;

// The listener-report composer, named by its `path`. It gathers the text,
// photos (`images`, newest first) and voice clips (`voicesVoList`, in
// recording order); send() uploads every photo and clip through its upload
// queue and, once the last upload has ended, hands the text and the
// attachment document to `sendFunction`, a function(text, xml or none).
//
// When any upload of a send failed nothing is handed over: the notice
// names the files that did not arrive and the composer keeps its content
// for another send, so that no saved report links missing files.
//
// The screen: `btnClose` (back, nothing sent) and `btnSend` in the action
// bar; `headContent` holding the text area `txtComment`, 150 high in the
// state "normal" and 50 in "inputState", which the text area's focus
// brings (with the keyboard button `lbKeyBoard`, shown only then); the
// camera-roll, camera and voice (`vioce`) buttons; the photos in `fileList`
// (an ImageList); one row per clip in `attachmentList`, whose remove button
// raises "deleteFile" with the clip; the status label
// `attUploadStatusDisplay` while a send uploads; and the busy overlay
// `busyContainer`, which a tap hides.
//
// After dispose() the composer takes no part in uploads or captures: late
// completions are ignored. It owns its upload queue.
class BroadcastView : public core::view::SubView {
    RT_OBJECT
public:
    using UploadFileVOPtr = os::ui::control::file::vo::UploadFileVOPtr;

    static inline const QString DELETE_FILE = QStringLiteral("deleteFile");
    static inline const QString EMPTY_TEXT = QStringLiteral("请输入播报内容");
    static inline const QString UPLOAD_FAILED = QStringLiteral("附件上传失败：");
    static inline const QString UPLOADING = QStringLiteral("正在上传附件…");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString INPUT_STATE = QStringLiteral("inputState");
    static constexpr double NORMAL_HEAD_HEIGHT = 150;
    static constexpr double INPUT_HEAD_HEIGHT = 50;
    // The speech service: its address (https, or http on a loopback host;
    // unset sends nothing) and the device identifier are settings, the
    // access token an encrypted local item. None is shown or logged.
    static inline const QString SPEECH_SERVER = QStringLiteral("speechServer");
    static inline const QString SPEECH_CUID = QStringLiteral("speechCuid");
    static inline const QString SPEECH_TOKEN = QStringLiteral("speechToken");
    static inline const QString SPEECH_PATH = QStringLiteral("/server_api");

    BroadcastView();
    ~BroadcastView() override;

    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    const rt::Value& sendFunction() const { return m_sendFunction; }
    void setSendFunction(const rt::Value& sendFunction) { m_sendFunction = sendFunction; }
    const QList<UploadFileVOPtr>& images() const { return m_images; }
    const QList<UploadFileVOPtr>& voicesVoList() const { return m_voices; }
    const QList<UploadFileVOPtr>& attachments() const { return m_attachments; }
    int uploadCount() const { return m_uploadCount; }
    // The text area's content.
    QString text() const;
    void setText(const QString& text);
    bool busy() const { return m_busy; }
    bool uploadStatusShown() const { return m_uploadStatusShown; }
    bool disposed() const { return m_disposed; }
    const os::ui::control::file::controller::FileUploadControllerPtr& uploader() const { return m_uploader; }

    const std::shared_ptr<os::ui::control::LinkButton>& btnClose() const { return m_btnClose; }
    const std::shared_ptr<tk::Button>& btnSend() const { return m_btnSend; }
    // The group placed as the view's head content, whose height follows the states.
    const std::shared_ptr<tk::Group>& headGroup() const { return m_headContent; }
    const std::shared_ptr<tk::TextArea>& txtComment() const { return m_txtComment; }
    const std::shared_ptr<tk::Button>& rollButton() const { return m_rollButton; }
    const std::shared_ptr<tk::Button>& cameraButton() const { return m_cameraButton; }
    const std::shared_ptr<tk::Button>& vioce() const { return m_vioce; }
    const std::shared_ptr<tk::Button>& lbKeyBoard() const { return m_lbKeyBoard; }
    const std::shared_ptr<ImageList>& fileList() const { return m_fileList; }
    const std::shared_ptr<tk::VGroup>& attachmentList() const { return m_attachmentList; }
    const std::shared_ptr<tk::Label>& attUploadStatusDisplay() const { return m_attUploadStatusDisplay; }
    const std::shared_ptr<tk::Group>& busyContainer() const { return m_busyContainer; }
    const std::shared_ptr<comment::view::SoundRecordingView>& recorder() const { return m_recorder; }

    // The text area's focus: gained puts a space before the text and enters
    // "inputState", lost returns to "normal".
    void textFocusIn();
    void textFocusOut();
    // Opens the voice recorder over the composer; a tap on it closes it.
    void openRecorder();
    void closeRecorder();
    void setBusy();
    void removeBusy();

    // Waits for one photo from the camera or the camera roll; a second
    // call, dispose() or cancelWait() drops the wait.
    void launchCamera();
    void browseGallery();
    void cancelWait();
    // A photo file: the front of `images`, and a local copy at its url.
    void addPhoto(const rt::FilePtr& file);
    // A recorded clip; `duringLabel` becomes its description. The clip is
    // also posted to the speech service, whose answer is not used.
    void addClip(const rt::FilePtr& file, const QString& duringLabel);
    const QString& lan() const { return m_lan; }
    QString cuid() const;
    // Posts the clip's bytes to the speech service, when one is set.
    void sendSpeechRequest(const rt::FilePtr& clip) const;
    void deleteFile(const UploadFileVOPtr& clip);

    void send();
    rt::XmlPtr getUploadFileXML();
    void dispose();

protected:
    void closeView() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    UploadFileVOPtr attachmentOf(const rt::FilePtr& file, const QString& description) const;
    void mediaCompleteHandler(const rt::EventPtr& event);
    void uploadEndedHandler(const rt::EventPtr& event);
    void stopListening();
    void finishSend();
    void buildScreen();
    void showPhotos();
    void showClips();
    void recordCompleteHandler(const rt::EventPtr& event);
    void deleteFileHandler(const rt::EventPtr& event);

    QString m_path;
    QString m_lan = QStringLiteral("zh");
    rt::Value m_sendFunction = rt::Value::null();
    QList<UploadFileVOPtr> m_images;
    QList<UploadFileVOPtr> m_voices;
    QList<UploadFileVOPtr> m_attachments;
    QList<UploadFileVOPtr> m_failed;
    int m_uploadCount = -1;
    bool m_busy = false;
    bool m_uploadStatusShown = false;
    bool m_disposed = false;
    bool m_waiting = false;
    os::ui::control::file::controller::FileUploadControllerPtr m_uploader;

    std::shared_ptr<os::ui::control::LinkButton> m_btnClose;
    std::shared_ptr<tk::Button> m_btnSend;
    std::shared_ptr<tk::Group> m_headContent;
    std::shared_ptr<tk::TextArea> m_txtComment;
    std::shared_ptr<tk::Button> m_rollButton;
    std::shared_ptr<tk::Button> m_cameraButton;
    std::shared_ptr<tk::Button> m_vioce;
    std::shared_ptr<tk::Button> m_lbKeyBoard;
    std::shared_ptr<ImageList> m_fileList;
    rt::ArrayCollectionPtr m_shownImages;
    std::shared_ptr<tk::VGroup> m_attachmentList;
    std::shared_ptr<tk::Label> m_attUploadStatusDisplay;
    std::shared_ptr<tk::Group> m_busyContainer;
    std::shared_ptr<comment::view::SoundRecordingView> m_recorder;
};

} // namespace qiv::vesk::broadcast::view
