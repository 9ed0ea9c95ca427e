/*
 * Exposes the two state names to the runtime's class description and carries them, unchanged, into
 * copies of the event.
 */
#include "tk/events/StateChangeEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(StateChangeEvent, "tk.events::StateChangeEvent", b)
{
    b.base<rt::Event>().field("oldState", &StateChangeEvent::oldState).field("newState", &StateChangeEvent::newState);
}

StateChangeEvent::StateChangeEvent(QString type, bool bubbles, bool cancelable, QString oldState, QString newState)
    : rt::Event(std::move(type), bubbles, cancelable), oldState(std::move(oldState)), newState(std::move(newState))
{
}

rt::EventPtr StateChangeEvent::clone() const
{
    // Old comes before new here; both are strings, so a swap would compile and reverse the
    // transition.
    return rt::make<StateChangeEvent>(type(), bubbles(), cancelable(), oldState, newState);
}

} // namespace tk
