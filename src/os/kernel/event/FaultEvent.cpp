/*
 * Carries a fault in the data slot of a data event, so code that handles a DataEvent can read it
 * through data().
 */
#include "os/kernel/event/FaultEvent.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(FaultEvent, "os.kernel.event::FaultEvent", b)
{
    // There is no context argument, so the flags sit at positions 2 and 3, one earlier than in
    // DataEvent's factory.
    b.base<DataEvent>().dynamic().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        return rt::makeEvent<FaultEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                         rt::argumentOr(args, 2, false).toBoolean(),
                                         rt::argumentOr(args, 3, false).toBoolean());
    });
}

FaultEvent::FaultEvent(QString type, rt::Value fault, bool bubbles, bool cancelable)
    : DataEvent(std::move(type), std::move(fault), rt::Value::null(), bubbles, cancelable)
{
}

FaultEvent::~FaultEvent() = default;

QString FaultEvent::toString() const
{
    // The fault prints under the name "data", the slot that holds it.
    return formatToString(QStringLiteral("FaultEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data")});
}

} // namespace os::kernel::event
