/*
 * Carries an element and its index, both registered as fields under their own names.
 */
#include "tk/events/ElementExistenceEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ElementExistenceEvent, "tk.events::ElementExistenceEvent", b)
{
    b.base<rt::Event>().field("element", &ElementExistenceEvent::element).field("index", &ElementExistenceEvent::index);
}

ElementExistenceEvent::ElementExistenceEvent(QString type, bool bubbles, bool cancelable, rt::ObjectPtr element,
                                             int index)
    : rt::Event(std::move(type), bubbles, cancelable), element(std::move(element)), index(index)
{
}

rt::EventPtr ElementExistenceEvent::clone() const
{
    // The copy refers to the same element object rather than duplicating it, and keeps the index
    // as it was when the event was cloned, even if the container has changed since.
    return rt::make<ElementExistenceEvent>(type(), bubbles(), cancelable(), element, index);
}

} // namespace tk
