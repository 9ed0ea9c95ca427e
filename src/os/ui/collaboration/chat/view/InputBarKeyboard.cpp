/*
 * Filters the stage's soft keyboard events down to those that concern one input bar and passes
 * them to two callbacks. listen() attaches the listeners to the bar's current stage and remembers
 * that stage; each event then goes through fromOwnKeyboard before a callback runs. moveFocusToBar
 * raises a flag that mutes the closing event it causes itself. The owner has to call listen()
 * again when the bar changes stage.
 */
#include "os/ui/collaboration/chat/view/InputBarKeyboard.h"

#include "rt/core/WeakRef.h"
#include "rt/loop/Loop.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/events/SoftKeyboardEvent.h"

#include <utility>

namespace os::ui::collaboration::chat::view {

InputBarKeyboard::InputBarKeyboard(tk::Group& bar, FieldFn field, std::function<void()> opened,
                                   std::function<void()> closed)
    : m_bar(bar),
      m_field(std::move(field)),
      m_opened(std::move(opened)),
      m_closed(std::move(closed)),
      m_onActivate(rt::Listener::bound(&bar,
                                       [this](const rt::EventPtr& event) {
                                           if (fromOwnKeyboard(event))
                                               m_opened();
                                       })),
      m_onDeactivate(rt::Listener::bound(&bar, [this](const rt::EventPtr& event) {
          // Our own focus moves close the keyboard on purpose; the state they lead to follows.
          if (!m_movingFocus && fromOwnKeyboard(event))
              m_closed();
      }))
{
}

InputBarKeyboard::~InputBarKeyboard()
{
    // The listeners' lambdas capture `this`, so they must leave the stage before the object goes.
    listen(false);
}

void InputBarKeyboard::listen(bool listen)
{
    // The old stage is taken from the remembered weak pointer, not from the bar, which may already
    // be on another stage or on none. Removing first also means that listen(true) called twice
    // leaves one pair of listeners.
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

bool InputBarKeyboard::fromOwnKeyboard(const rt::EventPtr& event) const
{
    const auto* target = dynamic_cast<const tk::DisplayObject*>(event->target().get());
    // Null while the bar has no field yet; then an event counts only if the stage itself is its
    // target.
    const tk::DisplayObjectContainer* field = m_field();
    return target && (target == m_bar.stage() || (field && field->contains(target)));
}

void InputBarKeyboard::moveFocusToBar()
{
    if (!m_bar.stage())
        return;
    // The flag covers just the setFocus call, so a closing event raised after it returns is
    // reported as usual.
    m_movingFocus = true;
    m_bar.setFocus();
    m_movingFocus = false;
}

void InputBarKeyboard::later(std::function<void()> step)
{
    const rt::WeakRef<tk::Group> bar(&m_bar);
    rt::Loop::callLater(&m_bar, [bar, step = std::move(step)] {
        if (const auto alive = bar.lock())
            step();
    });
}

} // namespace os::ui::collaboration::chat::view
