/*
 * Implements an event with a type and a free-form detail value, which can be built from C++ or
 * from an argument list.
 */
#include "os/kernel/module/events/ModuleUpdaterEvent.h"

#include "rt/core/Class.h"

namespace os::kernel::module::events {

RT_DEFINE_CLASS(ModuleUpdaterEvent, "os.kernel.module.events::ModuleUpdaterEvent", b)
{
    // The first argument is turned into text for the type, while the second is handed on as a
    // Value, so the detail keeps its own type. Without arguments the type is a null QString and
    // the detail a default Value.
    b.base<rt::Event>()
        .property("detail", &ModuleUpdaterEvent::detail)
        .factory([](const rt::ValueList& args) -> rt::ObjectPtr {
            return rt::make<ModuleUpdaterEvent>(args.empty() ? QString() : args[0].toString(),
                                                args.size() > 1 ? args[1] : rt::Value());
        });
}

ModuleUpdaterEvent::ModuleUpdaterEvent(QString type, rt::Value detail)
    : rt::Event(std::move(type)), m_detail(std::move(detail))
{
}

rt::EventPtr ModuleUpdaterEvent::clone() const
{
    return rt::make<ModuleUpdaterEvent>(type(), m_detail);
}

QString ModuleUpdaterEvent::toString() const
{
    return formatToString(QStringLiteral("DeviceUpdateManagerEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("detail")});
}

} // namespace os::kernel::module::events
