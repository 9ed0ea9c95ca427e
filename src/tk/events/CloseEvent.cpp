/*
 * Builds, registers and copies a closing event with one integer detail, which is also exposed by
 * name.
 */
#include "tk/events/CloseEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(CloseEvent, "tk.events::CloseEvent", b)
{
    b.base<rt::Event>().field("detail", &CloseEvent::detail);
}

CloseEvent::CloseEvent(QString type, bool bubbles, bool cancelable, int detail)
    : rt::Event(std::move(type), bubbles, cancelable), detail(detail)
{
}

rt::EventPtr CloseEvent::clone() const
{
    // Passing detail matters: left out, the copy would fall back to -1.
    return rt::make<CloseEvent>(type(), bubbles(), cancelable(), detail);
}

} // namespace tk
