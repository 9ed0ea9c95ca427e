#pragma once

#include "tk/containers/HGroup.h"

#include <functional>

namespace tk {
class Button;
class TextInput;
} // namespace tk

namespace qiv::vesk::comment::view {

// The comment bar under a content page: a text field and a send button. A
// send with text calls `sendFunction` with the text and the attachment
// document (null: this bar sends text only), then empties the field; an
// empty text sends nothing. configUpload() points uploads at the signed-in
// person's directory plus `path`; hideUploadList() folds the upload list
// away. "uploadStateChanged" (data true or false) reports uploads starting
// and ending.
class CommentInput : public tk::HGroup {
    RT_OBJECT
public:
    static inline const QString UPLOAD_STATE_CHANGED = QStringLiteral("uploadStateChanged");
    using SendFunction = std::function<void(const QString& text, const rt::Value& attachments)>;

    CommentInput();
    ~CommentInput() override;

    void setSendFunction(SendFunction fn) { m_sendFunction = std::move(fn); }
    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    // The folder uploads go to, empty until configUpload().
    const QString& uploadPath() const { return m_uploadPath; }
    void configUpload();
    void hideUploadList() {}
    void send();

    const std::shared_ptr<tk::TextInput>& textInput() const { return m_textInput; }
    const std::shared_ptr<tk::Button>& sendButton() const { return m_sendButton; }

private:
    void sendHandler(const rt::EventPtr& /*event*/) { send(); }

    SendFunction m_sendFunction;
    QString m_path;
    QString m_uploadPath;
    std::shared_ptr<tk::TextInput> m_textInput;
    std::shared_ptr<tk::Button> m_sendButton;
};

using CommentInputPtr = std::shared_ptr<CommentInput>;

} // namespace qiv::vesk::comment::view
