#pragma once

#include "tk/effects/Effect.h"

#include <vector>

namespace tk {

// Plays its child effects together, on one clock; it lasts as long as the
// longest child and ends once every child has shown its end values. The
// children raise no events of their own while they play in here.
class Parallel : public Effect {
    RT_OBJECT
public:
    explicit Parallel(std::vector<EffectPtr> children = {}) : m_children(std::move(children)) {}

    const std::vector<EffectPtr>& children() const { return m_children; }
    void addChild(const EffectPtr& effect);

    double duration() const override;
    void captureBeforeStateChange() override;

protected:
    void captureStartValues() override;
    void applyTime(double elapsed) override;
    void finishPlay() override;

private:
    std::vector<EffectPtr> m_children;
};

} // namespace tk
