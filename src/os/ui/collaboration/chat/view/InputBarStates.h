#pragma once

#include "os/ui/collaboration/chat/view/InputBarKeyboard.h"
#include "rt/loop/Loop.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace tk {
class Group;
class TextInput;
} // namespace tk

namespace os::ui::collaboration::chat::view {

// The states an input bar goes through between typing, the voice recorder
// and the media grid, shared by the bars that look alike: "normal" (a tap
// area over the text field), "messageInput" (the field has the focus),
// "messageInputPerapre" (the wait between a tap on the area and the field
// taking the focus), "soundRecording" and "mediaInputState", and the
// "_minState" forms of the last two that fold their pane.
//
// The bar holds one and forwards its taps to it. What differs between bars
// stays with the bar: `field` gives its text field (`make`: create it first
// if the bar makes it late), `stateChanged` is told each real change, the old
// state given, after `state()` already reads the new one. The keyboard
// opening on the bar's stage (or from its own field) gives the field the
// focus; its closing brings the bar back to "normal".
//
// The delayed focus, the next-frame steps and the stage listeners hold the
// bar weakly; they are dropped with it.
class InputBarStates {
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString MESSAGE_INPUT = QStringLiteral("messageInput");
    static inline const QString MESSAGE_INPUT_PREPARE = QStringLiteral("messageInputPerapre");
    static inline const QString SOUND_RECORDING = QStringLiteral("soundRecording");
    static inline const QString MEDIA_INPUT_STATE = QStringLiteral("mediaInputState");
    static inline const QString MIN_STATE = QStringLiteral("_minState");
    static constexpr std::int64_t FOCUS_DELAY = 5000;

    struct Options {
        // The delayed focus lands only while the bar still waits for it
        // (otherwise it lands whatever the bar shows by then).
        bool focusOnlyWhileWaiting = true;
        // The keyboard closing brings the bar back only while it types
        // (otherwise from any state).
        bool closeOnlyWhileTyping = false;
    };
    struct Hooks {
        std::function<tk::TextInput*(bool make)> field;
        std::function<void(const QString& old)> stateChanged;
    };

    InputBarStates(tk::Group& bar, Options options, Hooks hooks);
    ~InputBarStates();
    InputBarStates(const InputBarStates&) = delete;
    InputBarStates& operator=(const InputBarStates&) = delete;

    const QString& state() const { return m_state; }
    // Gives the bar its states, "normal" current.
    void installStates();
    void setState(const QString& state);

    void hideUploadList();
    void markerTap();
    void inputModeTap();
    void showTap();
    void arrowTap();
    void focusField();
    // Takes the focus from the field to the bar; the keyboard closing on the way is ours.
    void moveFocusToBar() { m_keyboard.moveFocusToBar(); }
    // Runs `step` on the next frame, if the bar still lives.
    void later(std::function<void()> step) { m_keyboard.later(std::move(step)); }
    // Hears the keyboard on the bar's stage now (none: stops hearing).
    void listenToStage(bool listen) { m_keyboard.listen(listen); }

private:
    tk::Group& m_bar;
    Options m_options;
    Hooks m_hooks;
    QString m_state = NORMAL;
    rt::Loop::Handle m_focusDelay = 0;
    InputBarKeyboard m_keyboard;
};

} // namespace os::ui::collaboration::chat::view
