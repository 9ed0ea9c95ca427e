#pragma once

#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "qiv/vesk/core/view/SubView.h"
#include "rt/storage/File.h"
#include "rt/xml/Xml.h"

namespace qiv::vesk::broadcast {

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
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    bool busy() const { return m_busy; }
    bool uploadStatusShown() const { return m_uploadStatusShown; }
    bool disposed() const { return m_disposed; }
    const os::ui::control::file::controller::FileUploadControllerPtr& uploader() const { return m_uploader; }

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

private:
    UploadFileVOPtr attachmentOf(const rt::FilePtr& file, const QString& description) const;
    void mediaCompleteHandler(const rt::EventPtr& event);
    void uploadEndedHandler(const rt::EventPtr& event);
    void stopListening();
    void finishSend();

    QString m_path;
    QString m_lan = QStringLiteral("zh");
    rt::Value m_sendFunction = rt::Value::null();
    QList<UploadFileVOPtr> m_images;
    QList<UploadFileVOPtr> m_voices;
    QList<UploadFileVOPtr> m_attachments;
    QList<UploadFileVOPtr> m_failed;
    int m_uploadCount = -1;
    QString m_text;
    bool m_busy = false;
    bool m_uploadStatusShown = false;
    bool m_disposed = false;
    bool m_waiting = false;
    os::ui::control::file::controller::FileUploadControllerPtr m_uploader;
};

} // namespace qiv::vesk::broadcast
