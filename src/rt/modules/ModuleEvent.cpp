/*
 * Extends a progress event with an error text and the module record it concerns, and exposes both
 * as class properties, the record without a setter.
 */
#include "rt/modules/ModuleEvent.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(ModuleEvent, "rt.modules::ModuleEvent", b)
{
    b.base<ProgressEvent>()
        .property("errorText", &ModuleEvent::errorText, &ModuleEvent::setErrorText)
        .property("module", &ModuleEvent::module);
}

ModuleEvent::ModuleEvent(QString type, bool bubbles, bool cancelable, std::uint32_t bytesLoaded,
                         std::uint32_t bytesTotal, QString errorText, IModuleInfoPtr module)
    : ProgressEvent(std::move(type), bubbles, cancelable, bytesLoaded, bytesTotal),
      m_errorText(std::move(errorText)),
      m_module(std::move(module))
{
}

EventPtr ModuleEvent::clone() const
{
    // Passes on every constructor argument, as one left out would fall back to its default: an
    // event at 50 of 200 bytes is copied at 50 of 200. Both events share one module record.
    return make<ModuleEvent>(type(), bubbles(), cancelable(), bytesLoaded(), bytesTotal(), m_errorText, m_module);
}

QString ModuleEvent::toString() const
{
    return formatToString(QStringLiteral("ModuleEvent"),
                          {QStringLiteral("type"), QStringLiteral("bubbles"), QStringLiteral("cancelable"),
                           QStringLiteral("eventPhase"), QStringLiteral("bytesLoaded"), QStringLiteral("bytesTotal"),
                           QStringLiteral("errorText")});
}

} // namespace rt
