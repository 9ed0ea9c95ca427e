/*
 * Lets a component event be made from a list of loose values as well as from C++, and copied from
 * its type and two flags.
 */
#include "tk/events/ComponentEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ComponentEvent, "tk.events::ComponentEvent", b)
{
    b.base<rt::Event>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        // Makes trailing arguments optional: an index past the end yields a default Value, not an
        // out-of-range read.
        const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : rt::Value(); };
        return rt::make<ComponentEvent>(arg(0).toString(), arg(1).toBoolean(), arg(2).toBoolean());
    });
}

ComponentEvent::ComponentEvent(QString type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable)
{
}

rt::EventPtr ComponentEvent::clone() const
{
    return rt::make<ComponentEvent>(type(), bubbles(), cancelable());
}

} // namespace tk
