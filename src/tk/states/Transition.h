#pragma once

#include "rt/core/Object.h"

#include <memory>

namespace tk {

class Effect;
using EffectPtr = std::shared_ptr<Effect>;

// The effect a component plays when its view state changes from fromState
// to toState ("*", the default, stands for any state). Of the transitions
// that match, one naming both states wins over one with a wildcard.
class Transition : public rt::Object {
    RT_OBJECT
public:
    static inline const QString ANY = QStringLiteral("*");

    explicit Transition(QString fromState = ANY, QString toState = ANY, EffectPtr effect = nullptr);
    ~Transition() override;

    const QString& fromState() const { return m_fromState; }
    void setFromState(const QString& name) { m_fromState = name; }
    const QString& toState() const { return m_toState; }
    void setToState(const QString& name) { m_toState = name; }
    const EffectPtr& effect() const { return m_effect; }
    void setEffect(const EffectPtr& effect) { m_effect = effect; }

    // 2 when both states are named and match, 1 with one wildcard, 0 with
    // two; -1 when the transition does not apply.
    int match(const QString& from, const QString& to) const;

private:
    QString m_fromState;
    QString m_toState;
    EffectPtr m_effect;
};

using TransitionPtr = std::shared_ptr<Transition>;

} // namespace tk
