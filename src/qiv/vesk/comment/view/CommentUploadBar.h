#pragma once

#include "rt/collections/IList.h"
#include "rt/xml/Xml.h"
#include "tk/containers/Group.h"

#include <cstdint>
#include <functional>

namespace tk {
class Line;
}
namespace os::ui::control::file::controller {
class FileUploadController;
}

namespace qiv::vesk::comment::view {

class MediaTileList;

// What the two comment bars share: the host's `sendFunction` and `path`,
// the bar's own upload queue, the batch that uploads a comment's files and
// the attachment document that names them.
//
// A send with no picture selected in the grid hands a text that is not
// blank to `sendFunction(text, null)` as typed and empties the field (a
// blank one does nothing). With pictures a batch starts: `uploading`
// becomes true ("uploadStateChanged" with the new value), `uploadCount`
// counts the files still out and each goes to the queue at once. Each
// finished upload gets its `url` (the app's user directory + `path` + "/" +
// its name) and joins `attachments` in completion order; the last one sends
// the batch: `uploading` false, hideUploadList(), `sendFunction(text,
// document)`, the field emptied, the files sent taken out of the grid's
// selection, queue and `attachments` emptied. The first failure, or a file
// the queue refuses at hand-over, abandons the batch with the toast
// "发表评论失败,请重试": `uploading` false, text and selection kept for the
// next send, the transfers still out cancelled, the queue's list and
// `attachments` emptied. One batch at a time: a send while one uploads does
// nothing.
//
// The bar owns its queue and its grid; the queue's events reach it through
// member listeners, so a batch ending after the bar is gone touches
// nothing.
class CommentUploadBar : public tk::Group {
    RT_OBJECT
public:
    static inline const QString UPLOAD_STATE_CHANGED = QStringLiteral("uploadStateChanged");
    static inline const QString FAILED_TEXT = QStringLiteral("发表评论失败,请重试");
    static inline const QString MEDIA_INPUT_STATE = QStringLiteral("mediaInputState");
    using SendFunction = std::function<void(const QString& text, const rt::Value& document)>;
    using ControllerPtr = std::shared_ptr<os::ui::control::file::controller::FileUploadController>;

    CommentUploadBar();
    ~CommentUploadBar() override;

    void setSendFunction(SendFunction fn) { m_sendFunction = std::move(fn); }
    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    const rt::IListPtr& attachments() const { return m_attachments; }
    bool uploading() const { return m_uploading; }
    void setUploading(bool uploading);
    int uploadCount() const { return m_uploadCount; }
    double inputHeight() const { return m_inputHeight; }
    void setInputHeight(double height);
    const ControllerPtr& fileUploadController() const { return m_fileUploadController; }
    // Null until the media pane first opens.
    const std::shared_ptr<MediaTileList>& tileList() const { return m_tileList; }
    const std::shared_ptr<tk::Line>& topLine() const { return m_topLine; }
    std::uint32_t topLineColor() const { return m_topLineColor; }

    // Points the queue at the user directory (without its leading "/") + `path`.
    void configUpload();
    virtual void hideUploadList() = 0;
    // The send button's press.
    void send();

    // <data><attachments><attachment name description type url/>...; an
    // absent value is written "null". An empty or absent list gives the
    // empty <attachments/>.
    static rt::XmlPtr getUploadFileXML(const rt::IListPtr& list);

protected:
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Whether a text sent without pictures may go (the bar says why not).
    virtual bool admitsText(const QString& /*text*/) { return true; }
    // A real change of `uploading` or `inputHeight`, for the layout.
    virtual void uploadingChanged() {}
    virtual void inputHeightChanged() {}
    // `path` changed: the copies of recorder and grid follow it.
    virtual void pathChanged();
    void setInitialInputHeight(double height) { m_inputHeight = height; }
    // Makes the grid the first time the media pane opens.
    void ensureTileList();
    // Starts a batch of these files (a send, a recorded clip).
    void startBatch(const QList<rt::Value>& files);

private:
    void uploadComplete(const rt::EventPtr& event);
    void uploadFailed(const rt::EventPtr& event);
    void abandonBatch();
    void clearBatch();

    SendFunction m_sendFunction;
    QString m_path;
    rt::IListPtr m_attachments;
    bool m_uploading = false;
    int m_uploadCount = -1;
    double m_inputHeight = 54;
    std::uint32_t m_topLineColor = 0;
    // The pictures of the batch under way, taken out of the selection once it is sent.
    QList<rt::Value> m_batchFiles;
    ControllerPtr m_fileUploadController;
    std::shared_ptr<MediaTileList> m_tileList;
    std::shared_ptr<tk::Line> m_topLine;
};

} // namespace qiv::vesk::comment::view
