/*
 * Adds a context and listeners of its own to the runtime's data event. Subclasses may override the
 * context accessors to read elsewhere, while the protected own-slot pair always reaches the field
 * here. Writes to that slot go through ChangeNotifier, which uses this event as the dispatcher of
 * its own change.
 */
#include "os/kernel/event/DataEvent.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::event {

RT_DEFINE_CLASS(DataEvent, "os.kernel.event::DataEvent", b)
{
    b.base<rt::DataEvent>()
        .implements<rt::IEventDispatcher>()
        .dynamic()
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::makeEvent<DataEvent>(rt::textArgument(args, 0), rt::argumentOr(args, 1, rt::Value::null()),
                                            rt::argumentOr(args, 2, rt::Value::null()),
                                            rt::argumentOr(args, 3, false).toBoolean(),
                                            rt::argumentOr(args, 4, false).toBoolean());
        })
        .property("context", &DataEvent::context, &DataEvent::setContext);
}

// The context is stored directly, so construction announces nothing.
DataEvent::DataEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : rt::DataEvent(std::move(type), bubbles, cancelable, std::move(data)),
      DelegatingEventDispatcher(this),
      m_context(std::move(context))
{
}

DataEvent::~DataEvent() = default;

void DataEvent::setContext(const rt::Value& context)
{
    setOwnContext(context);
}

void DataEvent::setOwnContext(const rt::Value& context)
{
    // A value loosely equal to the held one announces nothing, and no event is built when nobody
    // listens.
    ChangeNotifier::propertyChange(*this, m_context, context, QStringLiteral("context"));
}

rt::EventPtr DataEvent::clone() const
{
    // Listeners stay with the original: the copy starts with a delegating dispatcher of its own.
    return rt::makeEvent<DataEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString DataEvent::toString() const
{
    return formatToString(QStringLiteral("DataEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("context")});
}

bool DataEvent::dispatchEvent(const rt::EventPtr& event)
{
    // Made here too: a dispatch names this event as target even when nobody listens.
    return dispatcher()->dispatchEvent(event);
}

} // namespace os::kernel::event
