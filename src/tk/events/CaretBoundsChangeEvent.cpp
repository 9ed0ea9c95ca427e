/*
 * Builds and copies an event that carries a caret's old and new bounds as optional rectangles.
 */
#include "tk/events/CaretBoundsChangeEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(CaretBoundsChangeEvent, "tk.events::CaretBoundsChangeEvent", b)
{
    b.base<rt::Event>();
}

CaretBoundsChangeEvent::CaretBoundsChangeEvent(QString type, bool bubbles, bool cancelable,
                                               std::optional<QRectF> oldCaretBounds,
                                               std::optional<QRectF> newCaretBounds)
    : rt::Event(std::move(type), bubbles, cancelable), oldCaretBounds(oldCaretBounds), newCaretBounds(newCaretBounds)
{
}

rt::EventPtr CaretBoundsChangeEvent::clone() const
{
    // The optionals are passed on as they are, so missing bounds stay missing in the copy instead
    // of turning into an empty rectangle.
    return rt::make<CaretBoundsChangeEvent>(type(), bubbles(), cancelable(), oldCaretBounds, newCaretBounds);
}

} // namespace tk
