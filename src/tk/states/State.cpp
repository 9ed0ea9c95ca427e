/*
 * Enters and leaves a view state by running its overrides against a component. The "enterState"
 * event follows the last override, while "exitState" comes before the first removal, so listeners
 * to both see the overrides in effect.
 */
#include "tk/states/State.h"

#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"

namespace tk {

RT_DEFINE_CLASS(State, "tk.states::State", b)
{
    b.base<rt::EventDispatcher>()
        .property("name", &State::name, &State::setName)
        .property("stateGroups", [](const State& s) { return s.stateGroups().join(QLatin1Char(',')); });
}

State::State(QString name, std::vector<IOverridePtr> overrides, QStringList stateGroups)
    : m_name(std::move(name)), m_stateGroups(std::move(stateGroups)), m_overrides(std::move(overrides))
{
}

void State::apply(UIComponent& client)
{
    for (const auto& o : m_overrides)
        o->apply(client);
    if (hasEventListener(QStringLiteral("enterState")))
        dispatchEvent(rt::makeEvent(QStringLiteral("enterState")));
}

void State::remove(UIComponent& client)
{
    if (hasEventListener(QStringLiteral("exitState")))
        dispatchEvent(rt::makeEvent(QStringLiteral("exitState")));
    // Reverse order unwinds overrides that touch the same property. If a width of 10 is set to 20
    // and then to 30, the saved values are 10 and 20; undoing the second first gives 20, then 10.
    for (auto it = m_overrides.rbegin(); it != m_overrides.rend(); ++it)
        (*it)->remove(client);
}

} // namespace tk
