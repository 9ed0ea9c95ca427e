/*
 * Carries an old and a new index, offered as registered fields, in copies and in the text form.
 */
#include "tk/events/IndexChangeEvent.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(IndexChangeEvent, "tk.events::IndexChangeEvent", b)
{
    b.base<rt::Event>().field("oldIndex", &IndexChangeEvent::oldIndex).field("newIndex", &IndexChangeEvent::newIndex);
}

IndexChangeEvent::IndexChangeEvent(QString type, bool bubbles, bool cancelable, int oldIndex, int newIndex)
    : rt::Event(std::move(type), bubbles, cancelable), oldIndex(oldIndex), newIndex(newIndex)
{
}

rt::EventPtr IndexChangeEvent::clone() const
{
    // Both are plain ints, so swapping them would compile and reverse the move.
    return rt::make<IndexChangeEvent>(type(), bubbles(), cancelable(), oldIndex, newIndex);
}

QString IndexChangeEvent::toString() const
{
    // formatToString is given names, not values, so the spelling has to follow the fields
    // registered above.
    return formatToString(QStringLiteral("IndexChangeEvent"), {QStringLiteral("oldIndex"), QStringLiteral("newIndex")});
}

} // namespace tk
