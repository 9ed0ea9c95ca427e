#pragma once

#include "rt/events/Event.h"

namespace tk {

class Effect;

// The notices of a playing effect: it started, it applied new values (every
// frame), it was stopped, it ended (after the end values, or after a stop).
class EffectEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString EFFECT_START = QStringLiteral("effectStart");
    static inline const QString EFFECT_UPDATE = QStringLiteral("effectUpdate");
    static inline const QString EFFECT_STOP = QStringLiteral("effectStop");
    static inline const QString EFFECT_END = QStringLiteral("effectEnd");

    explicit EffectEvent(QString type = {}, const std::shared_ptr<Effect>& effect = nullptr, bool bubbles = false,
                         bool cancelable = false);

    // The effect that raised the event (weak: a kept event does not keep it alive).
    std::shared_ptr<Effect> effect() const { return m_effect.lock(); }

    rt::EventPtr clone() const override;

private:
    std::weak_ptr<Effect> m_effect;
};

using EffectEventPtr = std::shared_ptr<EffectEvent>;

} // namespace tk
