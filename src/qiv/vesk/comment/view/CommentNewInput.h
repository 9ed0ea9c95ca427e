#pragma once

#include "os/ui/collaboration/chat/view/InputBarKeyboard.h"
#include "qiv/vesk/comment/view/CommentUploadBar.h"

namespace tk {
class Button;
class HGroup;
class StageRoot;
class TextArea;
class VGroup;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace qiv::vesk::comment::view {

// The comment bar of the chat-post comments page: a multi-line text area
// `messageInput`, the media button `showBtn`, the send button `send1Btn`
// and the pane `mediaContainer` with the media grid ("mediaInputState").
// Batches, the attachment document and the failure toast are those of
// CommentUploadBar. A comment without pictures whose text, trimmed, is
// longer than 180 units brings the alert "字数限定180字以内" and stays; with
// pictures the text is not limited.
//
// The soft keyboard opening moves the bar to "messageInput" on the next
// frame, its closing while typing back to "normal"; the media button opens
// the grid on the next frame (after moving the focus off the text area).
// Focus on the text area only leaves 26 units below the content of
// `inputContainer`. `inputHeight` is 70 on Android, 60 elsewhere.
class CommentNewInput : public CommentUploadBar {
    RT_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString MESSAGE_INPUT = QStringLiteral("messageInput");
    static inline const QString TOO_LONG = QStringLiteral("字数限定180字以内");
    static constexpr int MAX_LENGTH = 180;
    static constexpr double FOCUS_GAP = 26;
    static constexpr double PANE_HEIGHT = 240;

    CommentNewInput();
    ~CommentNewInput() override;

    const QString& state() const { return m_state; }
    const std::shared_ptr<tk::TextArea>& messageInput() const { return m_messageInput; }
    const std::shared_ptr<tk::Button>& send1Btn() const { return m_send1Btn; }
    const std::shared_ptr<os::ui::control::LinkButton>& showBtn() const { return m_showBtn; }
    const std::shared_ptr<tk::Group>& mediaContainer() const { return m_mediaContainer; }
    const std::shared_ptr<tk::VGroup>& inputContainer() const { return m_inputContainer; }

    // The space below the content of `inputContainer`.
    double bottomSpace() const { return m_bottomSpace; }

    void hideUploadList() override;
    void showTap();

protected:
    QString text() const override;
    void setText(const QString& text) override;
    bool admitsText(const QString& text) override;
    void uploadingChanged() override;
    void inputHeightChanged() override;
    void initialize() override;
    void createChildren() override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    void setState(const QString& state);
    void showState();
    void focusGap(bool focused);

    QString m_state = NORMAL;
    double m_bottomSpace = 0;
    std::shared_ptr<tk::VGroup> m_inputContainer;
    std::shared_ptr<tk::HGroup> m_row;
    std::shared_ptr<tk::TextArea> m_messageInput;
    std::shared_ptr<os::ui::control::LinkButton> m_showBtn;
    std::shared_ptr<tk::Button> m_send1Btn;
    std::shared_ptr<tk::Group> m_mediaContainer;
    os::ui::collaboration::chat::view::InputBarKeyboard m_keyboard;
};

using CommentNewInputPtr = std::shared_ptr<CommentNewInput>;

} // namespace qiv::vesk::comment::view
