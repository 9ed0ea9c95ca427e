/*
 * Defines an event that carries a list of arguments and exposes it to the class system as an
 * array.
 */
#include "rt/system/InvokeEvent.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(InvokeEvent, "rt.system::InvokeEvent", b)
{
    b.base<Event>().property("arguments", [](const InvokeEvent& e) { return Value(Array::create(e.arguments())); });
}

InvokeEvent::InvokeEvent(QString type, ValueList arguments) : Event(std::move(type)), m_arguments(std::move(arguments))
{
}

EventPtr InvokeEvent::clone() const
{
    // Passes type() on, so a copy keeps a type other than the default.
    return make<InvokeEvent>(type(), m_arguments);
}

} // namespace rt
