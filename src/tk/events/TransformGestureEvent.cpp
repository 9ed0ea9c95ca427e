/*
 * Registers the gesture's position, offset and scale members and copies the event in two steps:
 * the constructor takes the local position and offsets, and the rest is assigned afterwards. Code
 * that creates a gesture has to fill in those remaining members the same way.
 */
#include "tk/events/TransformGestureEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(TransformGestureEvent, "tk.events::TransformGestureEvent", b)
{
    b.base<rt::Event>()
        .field("localX", &TransformGestureEvent::localX)
        .field("localY", &TransformGestureEvent::localY)
        .field("stageX", &TransformGestureEvent::stageX)
        .field("stageY", &TransformGestureEvent::stageY)
        .field("offsetX", &TransformGestureEvent::offsetX)
        .field("offsetY", &TransformGestureEvent::offsetY)
        .field("scaleX", &TransformGestureEvent::scaleX)
        .field("scaleY", &TransformGestureEvent::scaleY);
}

TransformGestureEvent::TransformGestureEvent(QString type, bool bubbles, bool cancelable, double localX, double localY,
                                             double offsetX, double offsetY)
    : rt::Event(std::move(type), bubbles, cancelable),
      localX(localX),
      localY(localY),
      offsetX(offsetX),
      offsetY(offsetY)
{
}

rt::EventPtr TransformGestureEvent::clone() const
{
    auto copy = rt::make<TransformGestureEvent>(type(), bubbles(), cancelable(), localX, localY, offsetX, offsetY);
    // Without these four assignments a copy falls back to the defaults: a zoom step of 1.25 would
    // arrive as 1, meaning no change.
    copy->stageX = stageX;
    copy->stageY = stageY;
    copy->scaleX = scaleX;
    copy->scaleY = scaleY;
    return copy;
}

} // namespace tk
