/*
 * Registers the interaction event and copies it together with its link to the scroller, which is
 * held weakly and so does not keep that object alive.
 */
#include "tk/events/TouchInteractionEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(TouchInteractionEvent, "tk.events::TouchInteractionEvent", b)
{
    // Exposed through a getter that locks the weak pointer; it yields null once the scroller is
    // gone.
    b.base<rt::Event>()
        .field("reason", &TouchInteractionEvent::reason)
        .property("relatedObject", [](const TouchInteractionEvent& e) { return e.relatedObject.lock(); });
}

TouchInteractionEvent::TouchInteractionEvent(QString type, bool bubbles, bool cancelable, QString reason)
    : rt::Event(std::move(type), bubbles, cancelable), reason(std::move(reason))
{
}

rt::EventPtr TouchInteractionEvent::clone() const
{
    auto copy = rt::make<TouchInteractionEvent>(type(), bubbles(), cancelable(), reason);
    // The constructor has no parameter for this, so it is set afterwards.
    copy->relatedObject = relatedObject;
    return copy;
}

} // namespace tk
