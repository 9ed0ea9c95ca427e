/*
 * Overrides one property for as long as a state is active. apply saves the value it finds and the
 * object it wrote to; remove uses that pair and does not resolve the target again.
 */
#include "tk/states/SetProperty.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SetProperty, "tk.states::SetProperty", b)
{
    b.base<rt::Object>().implements<IOverride>().field("name", &SetProperty::name).field("value", &SetProperty::value);
}

SetProperty::SetProperty(OverrideTarget target, QString name, rt::Value value)
    : target(std::move(target)), name(std::move(name)), value(std::move(value))
{
}

void SetProperty::apply(UIComponent& client)
{
    const auto object = target.resolve(client);
    if (!object)
        return;
    // The old value must be read before the write below, or remove would put back the override
    // itself.
    m_oldValue = object->readProperty(name);
    m_appliedTo = object;
    object->writeProperty(name, value);
}

void SetProperty::remove(UIComponent& /*client*/)
{
    // The weak pointer does not keep the object alive; if it has died there is nothing to restore.
    if (const auto object = m_appliedTo.lock())
        object->writeProperty(name, m_oldValue);
    m_appliedTo.reset();
}

} // namespace tk
