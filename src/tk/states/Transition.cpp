/*
 * Pairs a change of view state with an effect and scores how closely it fits a given change, so
 * that a caller can choose the highest score.
 */
#include "tk/states/Transition.h"

#include "rt/core/Class.h"
#include "tk/effects/Effect.h"

namespace tk {

RT_DEFINE_CLASS(Transition, "tk.states::Transition", b)
{
    b.base<rt::Object>()
        .property("fromState", &Transition::fromState, &Transition::setFromState)
        .property("toState", &Transition::toState, &Transition::setToState)
        .property("effect", &Transition::effect, &Transition::setEffect);
}

Transition::Transition(QString fromState, QString toState, EffectPtr effect)
    : m_fromState(std::move(fromState)), m_toState(std::move(toState)), m_effect(std::move(effect))
{
}

// Defined here, where Effect.h is included, because the header only forward-declares Effect.
Transition::~Transition() = default;

int Transition::match(const QString& from, const QString& to) const
{
    const bool anyFrom = m_fromState == ANY;
    const bool anyTo = m_toState == ANY;
    // A named side must be equal. With from "*" and to "open", a change from "closed" to "open"
    // scores 0 + 1 = 1, and one from "open" to "closed" gives -1.
    if ((!anyFrom && m_fromState != from) || (!anyTo && m_toState != to))
        return -1;
    return (anyFrom ? 0 : 1) + (anyTo ? 0 : 1);
}

} // namespace tk
