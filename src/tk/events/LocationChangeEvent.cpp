/*
 * Carries an address as a string, registered as a field and handed on when the event is copied.
 */
#include "tk/events/LocationChangeEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(LocationChangeEvent, "tk.events::LocationChangeEvent", b)
{
    b.base<rt::Event>().field("location", &LocationChangeEvent::location);
}

// The strings are taken by value and moved into place, which spares a second copy for temporaries.
LocationChangeEvent::LocationChangeEvent(QString type, bool bubbles, bool cancelable, QString location)
    : rt::Event(std::move(type), bubbles, cancelable), location(std::move(location))
{
}

rt::EventPtr LocationChangeEvent::clone() const
{
    return rt::make<LocationChangeEvent>(type(), bubbles(), cancelable(), location);
}

} // namespace tk
