/*
 * Implements an event that reports one changed property with its old and new value and its source.
 * The fields are public and filled by the constructor; the runtime factory, createUpdateEvent and
 * clone all build the event through it.
 */
#include "os/kernel/event/ChangeEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEventKind.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(ChangeEvent, "os.kernel.event::ChangeEvent", b)
{
    b.base<rt::Event>()
        .field("kind", &ChangeEvent::kind)
        .field("property", &ChangeEvent::property)
        .field("oldValue", &ChangeEvent::oldValue)
        .field("newValue", &ChangeEvent::newValue)
        .field("source", &ChangeEvent::source)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            // Kind and type are tested before conversion, so a missing one becomes a null string
            // rather than the text form of a null value.
            const rt::Value kind = rt::argumentOr(args, 3, rt::Value::null());
            const rt::Value type = rt::argumentOr(args, 0, rt::Value::null());
            return rt::makeEvent<ChangeEvent>(
                type.isNullish() ? QString() : type.toString(), rt::argumentOr(args, 1, false).toBoolean(),
                rt::argumentOr(args, 2, false).toBoolean(), kind.isNullish() ? QString() : kind.toString(),
                rt::argumentOr(args, 4, rt::Value::null()), rt::argumentOr(args, 5, rt::Value::null()),
                rt::argumentOr(args, 6, rt::Value::null()), rt::argumentOr(args, 7, rt::Value::null()));
        });
}

ChangeEvent::ChangeEvent(QString type, bool bubbles, bool cancelable, QString kind_, rt::Value property_,
                         rt::Value oldValue_, rt::Value newValue_, rt::Value source_)
    : rt::Event(std::move(type), bubbles, cancelable),
      kind(std::move(kind_)),
      property(std::move(property_)),
      oldValue(std::move(oldValue_)),
      newValue(std::move(newValue_)),
      source(std::move(source_))
{
}

std::shared_ptr<ChangeEvent> ChangeEvent::createUpdateEvent(const rt::Value& source, const rt::Value& property,
                                                            const rt::Value& oldValue, const rt::Value& newValue)
{
    // The source comes first in this method but last in the constructor. For property "name" going
    // from "a" to "b", the event has kind UPDATE, old value "a" and new value "b", and neither
    // bubbles nor can be cancelled.
    return rt::makeEvent<ChangeEvent>(CHANGE, false, false, rt::PropertyChangeEventKind::UPDATE, property, oldValue,
                                      newValue, source);
}

rt::EventPtr ChangeEvent::clone() const
{
    // Passes on each constructor argument; a field added to the event has to be added here too, or
    // clones lose it.
    return rt::makeEvent<ChangeEvent>(type(), bubbles(), cancelable(), kind, property, oldValue, newValue, source);
}

QString ChangeEvent::toString() const
{
    // The source is left out of the text.
    return formatToString(QStringLiteral("ChangeEvent"),
                          {QStringLiteral("type"), QStringLiteral("kind"), QStringLiteral("property"),
                           QStringLiteral("oldValue"), QStringLiteral("newValue")});
}

} // namespace os::kernel::event
