/*
 * Describes the pop-up event to the runtime's class registry with its two payload members, and
 * copies the event with that payload.
 */
#include "tk/events/PopUpEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(PopUpEvent, "tk.events::PopUpEvent", b)
{
    b.base<rt::Event>().field("commit", &PopUpEvent::commit).field("data", &PopUpEvent::data);
}

PopUpEvent::PopUpEvent(QString type, bool bubbles, bool cancelable, bool commit, rt::Value data)
    : rt::Event(std::move(type), bubbles, cancelable), commit(commit), data(std::move(data))
{
}

rt::EventPtr PopUpEvent::clone() const
{
    // Both payload members travel through the constructor, so the copy is complete once made.
    return rt::make<PopUpEvent>(type(), bubbles(), cancelable(), commit, data);
}

} // namespace tk
