/*
 * Extends the mouse event with the data of a drag. The drag source is held strongly and the
 * initiator weakly, so the event keeps the first alive but not the second.
 */
#include "tk/events/DragEvent.h"

#include "rt/core/Class.h"
#include "tk/input/DragSource.h"
#include "tk/core/UIComponent.h"

namespace tk {

RT_DEFINE_CLASS(DragEvent, "tk.events::DragEvent", b)
{
    b.base<MouseEvent>()
        .property("dragInitiator", &DragEvent::dragInitiator)
        .field("dragSource", &DragEvent::dragSource)
        .field("action", &DragEvent::action);
}

// The action is not a parameter: a new event starts as "move", and other values are assigned
// afterwards.
DragEvent::DragEvent(QString type, bool bubbles, bool cancelable, const std::shared_ptr<UIComponent>& dragInitiator,
                     std::shared_ptr<DragSource> dragSource)
    : MouseEvent(std::move(type), bubbles, cancelable),
      dragSource(std::move(dragSource)),
      action(QStringLiteral("move")),
      m_dragInitiator(dragInitiator)
{
}

rt::EventPtr DragEvent::clone() const
{
    auto copy = rt::make<DragEvent>(type(), bubbles(), cancelable(), dragInitiator(), dragSource);
    // Without this line a copy of a "copy" drag would report "move" again.
    copy->action = action;
    // The constructor takes no pointer or modifier state, so these values are carried over one by
    // one.
    copy->localX = localX;
    copy->localY = localY;
    copy->stageX = stageX;
    copy->stageY = stageY;
    copy->ctrlKey = ctrlKey;
    copy->altKey = altKey;
    copy->shiftKey = shiftKey;
    copy->buttonDown = buttonDown;
    return copy;
}

} // namespace tk
