/*
 * Overrides one style of a component while a state is active. apply records the component's own
 * setting, or that it had none, and remove either writes that setting back or clears the style.
 */
#include "tk/states/SetStyle.h"

#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"

namespace tk {

RT_DEFINE_CLASS(SetStyle, "tk.states::SetStyle", b)
{
    b.base<rt::Object>().implements<IOverride>().field("name", &SetStyle::name).field("value", &SetStyle::value);
}

SetStyle::SetStyle(OverrideTarget target, QString name, rt::Value value)
    : target(std::move(target)), name(std::move(name)), value(std::move(value))
{
}

void SetStyle::apply(UIComponent& client)
{
    const auto object = target.resolve(client);
    auto* styled = dynamic_cast<UIComponent*>(object.get());
    // The cast also gives null for a null object, so a missing target and one that is not a
    // UIComponent both end here.
    if (!styled)
        return;
    // Only the component's own styles are consulted; saving an inherited or declared value would
    // turn it into an own setting on removal.
    const auto& own = styled->instanceStyles();
    const auto it = own.constFind(name);
    m_wasSet = it != own.cend();
    m_oldValue = m_wasSet ? *it : rt::Value();
    m_appliedTo = object;
    styled->setStyle(name, value);
}

void SetStyle::remove(UIComponent& /*client*/)
{
    const auto object = m_appliedTo.lock();
    m_appliedTo.reset();
    auto* styled = dynamic_cast<UIComponent*>(object.get());
    if (!styled)
        return;
    if (m_wasSet)
        styled->setStyle(name, m_oldValue);
    else
        styled->clearStyle(name);
}

} // namespace tk
