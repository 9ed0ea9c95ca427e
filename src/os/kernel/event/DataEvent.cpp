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

DataEvent::DataEvent(QString type, rt::Value data, rt::Value context, bool bubbles, bool cancelable)
    : rt::DataEvent(std::move(type), bubbles, cancelable, std::move(data)), m_context(std::move(context))
{
}

DataEvent::~DataEvent() = default;

void DataEvent::setContext(const rt::Value& context)
{
    setOwnContext(context);
}

void DataEvent::setOwnContext(const rt::Value& context)
{
    ChangeNotifier::propertyChange(*this, m_context, context, QStringLiteral("context"));
}

rt::EventPtr DataEvent::clone() const
{
    return rt::makeEvent<DataEvent>(type(), data(), context(), bubbles(), cancelable());
}

QString DataEvent::toString() const
{
    return formatToString(QStringLiteral("DataEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("data"), QStringLiteral("context")});
}

void DataEvent::addEventListener(const QString& type, const rt::Listener& listener, bool useCapture, int priority,
                                 bool useWeakReference)
{
    if (!m_dispatcher)
        m_dispatcher = rt::make<rt::EventDispatcher>(this);
    m_dispatcher->addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void DataEvent::removeEventListener(const QString& type, const rt::Listener& listener, bool useCapture)
{
    if (m_dispatcher)
        m_dispatcher->removeEventListener(type, listener, useCapture);
}

bool DataEvent::dispatchEvent(const rt::EventPtr& event)
{
    // Made here too: a dispatch names this event as target even when nobody listens.
    if (!m_dispatcher)
        m_dispatcher = rt::make<rt::EventDispatcher>(this);
    return m_dispatcher->dispatchEvent(event);
}

bool DataEvent::hasEventListener(const QString& type) const
{
    return m_dispatcher && m_dispatcher->hasEventListener(type);
}

bool DataEvent::willTrigger(const QString& type) const
{
    return m_dispatcher && m_dispatcher->willTrigger(type);
}

} // namespace os::kernel::event
