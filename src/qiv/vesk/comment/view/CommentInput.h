#pragma once

#include "os/ui/collaboration/chat/view/InputBarParts.h"
#include "os/ui/collaboration/chat/view/InputBarStates.h"
#include "qiv/vesk/comment/view/CommentUploadBar.h"

namespace tk {
class Button;
class StageRoot;
class TextInput;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace qiv::vesk::comment::view {

class SoundRecordingView;

// The comment bar at the foot of the content pages: the keyboard/voice
// toggle `inputModeBtn`, the text field `messageInput` (under the tap area
// `textinputMarker` in "normal"), the media button `showBtn`, the arrow
// group that folds and unfolds the pane, the send button `sendBtn` and the
// pane `mediaContainer` with the voice recorder ("soundRecording") or the
// media grid ("mediaInputState"); their "_minState" forms fold the pane.
// A tap on the marker waits in "messageInputPerapre": 5000 ms later the
// field takes the focus, whatever the bar shows by then.
//
// A press of `sendBtn` sends (Enter does not); a finished recording puts
// "语音 " + its length label into the field and sends the clip alone as a
// batch (see CommentUploadBar). While a batch uploads the send button is
// disabled and the recorder takes no press. The recorder's "startRecoding"
// and "endRecoding" pass on; a recording under way is dropped when the bar
// leaves "soundRecording". Recorder and grid keep their copies under
// `path`, made the first time their pane opens and then kept.
//
// The soft keyboard opening gives the field the focus; its closing while
// typing brings the bar back to "normal". The delayed focus and the
// next-frame steps hold the bar weakly. The states and taps are the chat
// bar's (InputBarStates), the row its parts (InputBarParts).
class CommentInput : public CommentUploadBar {
    RT_OBJECT
public:
    using InputBarStates = os::ui::collaboration::chat::view::InputBarStates;
    using InputBarParts = os::ui::collaboration::chat::view::InputBarParts;
    static inline const QString& NORMAL = InputBarStates::NORMAL;
    static inline const QString& MESSAGE_INPUT = InputBarStates::MESSAGE_INPUT;
    static inline const QString& MESSAGE_INPUT_PREPARE = InputBarStates::MESSAGE_INPUT_PREPARE;
    static inline const QString& SOUND_RECORDING = InputBarStates::SOUND_RECORDING;
    static inline const QString& MIN_STATE = InputBarStates::MIN_STATE;
    static inline const QString VOICE_TEXT = QStringLiteral("语音 ");
    static constexpr std::int64_t FOCUS_DELAY = InputBarStates::FOCUS_DELAY;
    static constexpr double PANE_HEIGHT = InputBarParts::PANE_HEIGHT;
    static constexpr char16_t VOICE_GLYPH = InputBarParts::VOICE_GLYPH;
    static constexpr char16_t KEYBOARD_GLYPH = InputBarParts::KEYBOARD_GLYPH;
    static constexpr char16_t DOWN_GLYPH = InputBarParts::DOWN_GLYPH;
    static constexpr char16_t UP_GLYPH = InputBarParts::UP_GLYPH;

    CommentInput();
    ~CommentInput() override;

    const QString& state() const { return m_states.state(); }
    const std::shared_ptr<tk::TextInput>& messageInput() const { return m_messageInput; }
    // The text field, for hosts.
    const std::shared_ptr<tk::TextInput>& textInput() const { return m_messageInput; }
    const std::shared_ptr<tk::Button>& sendBtn() const { return m_sendBtn; }
    const std::shared_ptr<tk::Button>& sendButton() const { return m_sendBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& inputModeBtn() const { return m_parts.inputModeBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& showBtn() const { return m_parts.showBtn; }
    const std::shared_ptr<tk::Group>& textinputMarker() const { return m_parts.textinputMarker; }
    const std::shared_ptr<tk::Group>& arrowArea() const { return m_parts.arrowArea; }
    const std::shared_ptr<tk::Group>& mediaContainer() const { return m_parts.mediaContainer; }
    // Null until "soundRecording" is first entered.
    const std::shared_ptr<SoundRecordingView>& voiceControl() const { return m_voiceControl; }
    // The glyphs shown now (empty: no picture).
    QString inputModeIcon() const;
    QString arrowIcon() const;

    void hideUploadList() override;

    // What the taps do (the widgets call these).
    void markerTap();
    void inputModeTap();
    void showTap();
    void arrowTap();

protected:
    QString text() const override;
    void setText(const QString& text) override;
    void uploadingChanged() override;
    void inputHeightChanged() override;
    void pathChanged() override;
    void createChildren() override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    void stateChanged(const QString& old);
    void showState();
    void passOn(const rt::EventPtr& event);
    void recordComplete(const rt::EventPtr& event);

    InputBarStates m_states;
    InputBarParts m_parts;
    std::shared_ptr<tk::TextInput> m_messageInput;
    std::shared_ptr<tk::Button> m_sendBtn;
    std::shared_ptr<SoundRecordingView> m_voiceControl;
};

using CommentInputPtr = std::shared_ptr<CommentInput>;

} // namespace qiv::vesk::comment::view
