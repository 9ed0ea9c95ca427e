/*
 * Carries a weak reference to an effect and exposes it read-only by name.
 */
#include "tk/events/EffectEvent.h"

#include "rt/core/Class.h"
#include "tk/effects/Effect.h"

namespace tk {

RT_DEFINE_CLASS(EffectEvent, "tk.events::EffectEvent", b)
{
    b.base<rt::Event>().property("effect", &EffectEvent::effect);
}

EffectEvent::EffectEvent(QString type, const std::shared_ptr<Effect>& effect, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), m_effect(effect)
{
}

rt::EventPtr EffectEvent::clone() const
{
    // The effect comes second here, ahead of the two flags. If it is already gone, the copy holds
    // none.
    return rt::make<EffectEvent>(type(), effect(), bubbles(), cancelable());
}

} // namespace tk
