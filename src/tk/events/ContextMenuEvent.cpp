/*
 * Carries two display objects by weak reference, so a kept event does not keep them alive. The
 * accessors lock those references, and both the registered properties and clone go through them.
 */
#include "tk/events/ContextMenuEvent.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

namespace tk {

RT_DEFINE_CLASS(ContextMenuEvent, "tk.events::ContextMenuEvent", b)
{
    // Only getters are given, so these properties have no setter here.
    b.base<rt::Event>()
        .property("mouseTarget", &ContextMenuEvent::mouseTarget)
        .property("contextMenuOwner", &ContextMenuEvent::contextMenuOwner);
}

ContextMenuEvent::ContextMenuEvent(QString type, bool bubbles, bool cancelable,
                                   const std::shared_ptr<DisplayObject>& mouseTarget,
                                   const std::shared_ptr<DisplayObject>& contextMenuOwner)
    : rt::Event(std::move(type), bubbles, cancelable), m_mouseTarget(mouseTarget), m_owner(contextMenuOwner)
{
}

rt::EventPtr ContextMenuEvent::clone() const
{
    // An object that has already been destroyed locks to null, and the copy then holds an empty
    // reference.
    return rt::make<ContextMenuEvent>(type(), bubbles(), cancelable(), mouseTarget(), contextMenuOwner());
}

} // namespace tk
