/*
 * Carries the details of a list change to listeners as plain public members, and describes them to
 * the class system so that they can also be read by name.
 */
#include "rt/collections/CollectionEvent.h"

#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(CollectionEvent, "rt.collections::CollectionEvent", b)
{
    b.base<Event>()
        .field("kind", &CollectionEvent::kind)
        .field("location", &CollectionEvent::location)
        .field("oldLocation", &CollectionEvent::oldLocation)
        // A copy: the event's list is a C++ member, not a shared array.
        .property("items", [](const CollectionEvent& e) { return Array::create(e.items); });
}

// In each initializer the outer name is the member and the inner one the parameter.
CollectionEvent::CollectionEvent(QString type, bool bubbles, bool cancelable, QString kind, int location,
                                 int oldLocation, ValueList items)
    : Event(std::move(type), bubbles, cancelable),
      kind(std::move(kind)),
      location(location),
      oldLocation(oldLocation),
      items(std::move(items))
{
}

EventPtr CollectionEvent::clone() const
{
    // Hands on every detail, because a view without a local copy passes its list's event on as a
    // copy, and its listeners need the same kind, locations and items.
    return make<CollectionEvent>(type(), bubbles(), cancelable(), kind, location, oldLocation, items);
}

QString CollectionEvent::toString() const
{
    return formatToString(
        QStringLiteral("CollectionEvent"),
        {QStringLiteral("type"), QStringLiteral("kind"), QStringLiteral("location"), QStringLiteral("oldLocation")});
}

} // namespace rt
