#pragma once

#include "os/ui/collaboration/chat/view/InputBarParts.h"
#include "os/ui/collaboration/chat/view/InputBarStates.h"
#include "tk/containers/Group.h"

#include <cstdint>

namespace tk {
class Line;
class StageRoot;
class TextInput;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}
namespace os::ui::template_::flat {
class HighlightButton;
}

namespace os::ui::collaboration::chat {
class ChatInputController;
}

namespace os::ui::collaboration::chat::view {

class MediaTileList;
class SoundRecordingView;

// The input bar under a conversation's message list: a typing/voice toggle
// (`inputModeBtn`), the text area (the tappable `textinputMarker` in
// "normal", the text field `messageInput` in "messageInput"), the media
// button `showBtn`, the arrow area that folds and unfolds the pane, the send
// button `sendBtn`, and the pane `mediaContainer` holding the voice
// recorder ("soundRecording") or the media grid ("mediaInputState"). The
// "_minState" forms fold the pane; "messageInputPerapre" is the short wait
// between a tap on the marker and the field taking the focus (5000 ms
// later, and only while the bar still waits).
//
// What the user made becomes a "send" (an ActionEvent with the upload item)
// through the bar's ChatInputController: the field's text on Enter or
// `sendBtn` (the field is emptied, a blank text sends nothing), a recorded
// clip ("recordComplete" is raised first), the grid's media (the bar goes
// to "normal" first). The recorder's "startRecoding", "endRecoding" and
// the grid's "call" pass on unchanged. A recording under way is dropped
// when the bar leaves "soundRecording".
//
// The soft keyboard: its opening gives the field the focus, its closing
// brings the bar back to "normal". The bar hears them on its stage, from
// its own field or from the stage itself.
//
// The field, recorder and grid are made when a state first needs them and
// then kept. The bar owns its controller; the delayed focus and the
// next-frame steps hold the bar weakly. The states and taps run in
// InputBarStates, the row is InputBarParts.
class ChatInput : public tk::Group {
    RT_OBJECT
public:
    static inline const QString& NORMAL = InputBarStates::NORMAL;
    static inline const QString& MESSAGE_INPUT = InputBarStates::MESSAGE_INPUT;
    static inline const QString& MESSAGE_INPUT_PREPARE = InputBarStates::MESSAGE_INPUT_PREPARE;
    static inline const QString& SOUND_RECORDING = InputBarStates::SOUND_RECORDING;
    static inline const QString& MEDIA_INPUT_STATE = InputBarStates::MEDIA_INPUT_STATE;
    static inline const QString& MIN_STATE = InputBarStates::MIN_STATE;
    static constexpr std::int64_t FOCUS_DELAY = InputBarStates::FOCUS_DELAY;
    static constexpr double PANE_HEIGHT = InputBarParts::PANE_HEIGHT;

    ChatInput();
    ~ChatInput() override;

    // The bar's own state (the view state follows it).
    const QString& state() const { return m_states.state(); }
    double inputHeight() const { return m_inputHeight; }
    void setInputHeight(double height);
    std::uint32_t topLineColor() const { return m_topLineColor; }

    const std::shared_ptr<ChatInputController>& chatInputController() const { return m_chatInputController; }
    const std::shared_ptr<control::LinkButton>& inputModeBtn() const { return m_parts.inputModeBtn; }
    const std::shared_ptr<tk::Group>& textinputMarker() const { return m_parts.textinputMarker; }
    // Null until a state first needs them.
    const std::shared_ptr<tk::TextInput>& messageInput() const { return m_messageInput; }
    const std::shared_ptr<SoundRecordingView>& voiceControl() const { return m_voiceControl; }
    const std::shared_ptr<MediaTileList>& tileList() const { return m_tileList; }
    const std::shared_ptr<template_::flat::HighlightButton>& sendBtn() const { return m_sendBtn; }
    const std::shared_ptr<control::LinkButton>& showBtn() const { return m_parts.showBtn; }
    const std::shared_ptr<tk::Group>& arrowArea() const { return m_parts.arrowArea; }
    const std::shared_ptr<tk::Group>& mediaContainer() const { return m_parts.mediaContainer; }
    const std::shared_ptr<tk::Line>& topLine() const { return m_topLine; }
    // The glyphs shown now (empty: no picture).
    QString inputModeIcon() const;
    QString arrowIcon() const;

    void hideUploadList();

    // What the taps do (the widgets call these).
    void markerTap();
    void inputModeTap();
    void showTap();
    void arrowTap();
    void sendTap();

    static constexpr char16_t VOICE_GLYPH = InputBarParts::VOICE_GLYPH;
    static constexpr char16_t KEYBOARD_GLYPH = InputBarParts::KEYBOARD_GLYPH;
    static constexpr char16_t DOWN_GLYPH = InputBarParts::DOWN_GLYPH;
    static constexpr char16_t UP_GLYPH = InputBarParts::UP_GLYPH;

protected:
    void createChildren() override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    void stateChanged(const QString& old);
    void showState();
    tk::TextInput* field(bool make);
    void ensureField();
    void passOn(const rt::EventPtr& event);
    void recordComplete(const rt::EventPtr& event);
    void mediaPublished(const rt::EventPtr& event);

    InputBarStates m_states;
    double m_inputHeight = 54;
    std::uint32_t m_topLineColor = 0;
    std::shared_ptr<ChatInputController> m_chatInputController;
    std::shared_ptr<tk::Line> m_topLine;
    InputBarParts m_parts;
    std::shared_ptr<tk::TextInput> m_messageInput;
    std::shared_ptr<template_::flat::HighlightButton> m_sendBtn;
    std::shared_ptr<SoundRecordingView> m_voiceControl;
    std::shared_ptr<MediaTileList> m_tileList;
};

using ChatInputPtr = std::shared_ptr<ChatInput>;

} // namespace os::ui::collaboration::chat::view
