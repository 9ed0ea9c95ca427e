#include "os/ui/collaboration/chat/view/InputBarStates.h"

#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"
#include "tk/controls/TextInput.h"
#include "tk/display/StageRoot.h"
#include "tk/events/SoftKeyboardEvent.h"
#include "tk/states/State.h"

#include <utility>

namespace os::ui::collaboration::chat::view {

InputBarStates::InputBarStates(tk::Group& bar, Options options, Hooks hooks)
    : m_bar(bar),
      m_options(options),
      m_hooks(std::move(hooks)),
      m_onActivate(rt::Listener::bound(&bar, [this](const rt::EventPtr& event) { keyboardActivate(event); })),
      m_onDeactivate(rt::Listener::bound(&bar, [this](const rt::EventPtr& event) { keyboardDeactivate(event); }))
{
}

InputBarStates::~InputBarStates()
{
    if (m_focusDelay)
        rt::Loop::cancel(m_focusDelay);
    listenToStage(false);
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
    const QString old = std::exchange(m_state, state);
    m_hooks.stateChanged(old);
}

void InputBarStates::listenToStage(bool listen)
{
    if (const auto old = std::dynamic_pointer_cast<tk::StageRoot>(m_listenedStage.lock())) {
        old->removeEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, m_onActivate);
        old->removeEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, m_onDeactivate);
    }
    m_listenedStage.reset();
    if (tk::StageRoot* now = listen ? m_bar.stage() : nullptr) {
        now->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, m_onActivate);
        now->addEventListener(tk::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, m_onDeactivate);
        m_listenedStage = now->weak_from_this();
    }
}

bool InputBarStates::fromOwnKeyboard(const rt::EventPtr& event) const
{
    const auto* target = dynamic_cast<const tk::DisplayObject*>(event->target().get());
    const tk::TextInput* field = m_hooks.field(false);
    return target && (target == m_bar.stage() || (field && field->contains(target)));
}

void InputBarStates::keyboardActivate(const rt::EventPtr& event)
{
    if (fromOwnKeyboard(event))
        focusField();
}

void InputBarStates::keyboardDeactivate(const rt::EventPtr& event)
{
    // Our own focus moves close the keyboard on purpose; the state they lead to follows.
    if (m_movingFocus || (m_options.closeOnlyWhileTyping && m_state != MESSAGE_INPUT))
        return;
    if (fromOwnKeyboard(event))
        hideUploadList();
}

void InputBarStates::focusField()
{
    tk::TextInput* field = m_hooks.field(true);
    setState(MESSAGE_INPUT);
    if (field->stage() && field->stage()->focus() != field)
        field->setFocus();
}

void InputBarStates::moveFocusToBar()
{
    if (!m_bar.stage())
        return;
    m_movingFocus = true;
    m_bar.setFocus();
    m_movingFocus = false;
}

void InputBarStates::later(std::function<void()> step)
{
    const rt::WeakRef<tk::Group> bar(&m_bar);
    rt::Loop::callLater(&m_bar, [bar, step = std::move(step)] {
        if (const auto alive = bar.lock())
            step();
    });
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
