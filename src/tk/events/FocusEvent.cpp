/*
 * Carries a weak reference to another object, which the registered property locks on reading,
 * giving null once that object is gone.
 */
#include "tk/events/FocusEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(FocusEvent, "tk.events::FocusEvent", b)
{
    b.base<rt::Event>().property("relatedObject", [](const FocusEvent& e) { return e.relatedObject.lock(); });
}

FocusEvent::FocusEvent(QString type, bool bubbles, bool cancelable) : rt::Event(std::move(type), bubbles, cancelable) {}

rt::EventPtr FocusEvent::clone() const
{
    auto e = rt::make<FocusEvent>(type(), bubbles(), cancelable());
    // Not a constructor parameter, so it is copied separately.
    e->relatedObject = relatedObject;
    return e;
}

} // namespace tk
