/*
 * Registers the event's trigger as a readable field and rebuilds the event from its own values
 * when a copy is needed.
 */
#include "tk/events/SoftKeyboardEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SoftKeyboardEvent, "tk.events::SoftKeyboardEvent", b)
{
    b.base<rt::Event>().field("triggerType", &SoftKeyboardEvent::triggerType);
}

SoftKeyboardEvent::SoftKeyboardEvent(QString type, bool bubbles, bool cancelable, QString triggerType)
    : rt::Event(std::move(type), bubbles, cancelable), triggerType(std::move(triggerType))
{
}

rt::EventPtr SoftKeyboardEvent::clone() const
{
    // Cancelability is passed on too, so a copied activating event can still be refused.
    return rt::make<SoftKeyboardEvent>(type(), bubbles(), cancelable(), triggerType);
}

} // namespace tk
