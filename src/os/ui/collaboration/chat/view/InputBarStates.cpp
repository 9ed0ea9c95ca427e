/*
 * Runs the state machine of an input bar: taps and keyboard events come in, setState records the
 * new state and the stateChanged hook lets the bar redraw itself. Typing is entered through
 * focusField and left through moveFocusToBar, so that state and focus move together. Switching to
 * the recorder waits for the next frame, and the tap on the marker focuses the field after a
 * delay.
 */
#include "os/ui/collaboration/chat/view/InputBarStates.h"

#include "rt/core/WeakRef.h"
#include "rt/loop/Loop.h"
#include "tk/containers/Group.h"
#include "tk/controls/TextInput.h"
#include "tk/display/StageRoot.h"
#include "tk/states/State.h"

#include <utility>

namespace os::ui::collaboration::chat::view {

InputBarStates::InputBarStates(tk::Group& bar, Options options, Hooks hooks)
    : m_bar(bar),
      m_options(options),
      m_hooks(std::move(hooks)),
      m_keyboard(
          bar, [this] { return m_hooks.field(false); }, [this] { focusField(); },
          [this] {
              // With closeOnlyWhileTyping set, a keyboard closing while the recorder or the media
              // grid shows leaves that state alone.
              if (!m_options.closeOnlyWhileTyping || m_state == MESSAGE_INPUT)
                  hideUploadList();
          })
{
}

InputBarStates::~InputBarStates()
{
    if (m_focusDelay)
        rt::Loop::cancel(m_focusDelay);
}

void InputBarStates::installStates()
{
    std::vector<tk::StatePtr> states;
    for (const QString& name : {NORMAL, MESSAGE_INPUT, MESSAGE_INPUT_PREPARE, SOUND_RECORDING, MEDIA_INPUT_STATE,
                                SOUND_RECORDING + MIN_STATE, MEDIA_INPUT_STATE + MIN_STATE})
        states.push_back(rt::make<tk::State>(name));
    m_bar.setStates(std::move(states));
    m_bar.setCurrentState(NORMAL, false);
}

void InputBarStates::setState(const QString& state)
{
    if (state == m_state)
        return;
    // The new state is stored before the hook runs, so the hook can read state() or call setState
    // again.
    const QString old = std::exchange(m_state, state);
    m_hooks.stateChanged(old);
}

void InputBarStates::focusField()
{
    tk::TextInput* field = m_hooks.field(true);
    setState(MESSAGE_INPUT);
    // The state changes first, so the hook can prepare the field before it takes the focus. The
    // focus test matters when the keyboard opening brought us here: the field may already have it.
    if (field->stage() && field->stage()->focus() != field)
        field->setFocus();
}

void InputBarStates::hideUploadList()
{
    if (m_state == MESSAGE_INPUT)
        moveFocusToBar();
    setState(NORMAL);
}

void InputBarStates::markerTap()
{
    if (m_state != NORMAL)
        return;
    setState(MESSAGE_INPUT_PREPARE);
    if (m_focusDelay)
        rt::Loop::cancel(m_focusDelay);
    const rt::WeakRef<tk::Group> bar(&m_bar);
    m_focusDelay = rt::Loop::schedule(FOCUS_DELAY, [this, bar] {
        const auto alive = bar.lock();
        if (!alive)
            return;
        // Cleared before focusing, so that neither the destructor nor the next markerTap cancels a
        // timer that has already fired.
        m_focusDelay = 0;
        // The user may have gone elsewhere meanwhile: the focus may no longer fit then.
        if (!m_options.focusOnlyWhileWaiting || m_state == MESSAGE_INPUT_PREPARE)
            focusField();
    });
}

void InputBarStates::inputModeTap()
{
    if (m_state == NORMAL) {
        later([this] { setState(SOUND_RECORDING); });
    } else if (m_state == MESSAGE_INPUT) {
        // The focus leaves the field at once, while the recorder state follows on the next frame.
        moveFocusToBar();
        later([this] { setState(SOUND_RECORDING); });
    } else if (m_state.startsWith(SOUND_RECORDING) || m_state.startsWith(MEDIA_INPUT_STATE)) {
        focusField();
    }
}

void InputBarStates::showTap()
{
    if (m_state == MESSAGE_INPUT)
        moveFocusToBar();
    setState(MEDIA_INPUT_STATE);
}

// Toggles the fold of a pane: "soundRecording" becomes "soundRecording_minState", and section()
// cuts that at the underscore to get "soundRecording" back. This needs base state names without an
// underscore. While typing or waiting for the focus the tap does nothing.
void InputBarStates::arrowTap()
{
    if (m_state == NORMAL)
        focusField();
    else if (m_state.endsWith(MIN_STATE))
        setState(m_state.section(u'_', 0, 0));
    else if (m_state == SOUND_RECORDING || m_state == MEDIA_INPUT_STATE)
        setState(m_state + MIN_STATE);
}

} // namespace os::ui::collaboration::chat::view
