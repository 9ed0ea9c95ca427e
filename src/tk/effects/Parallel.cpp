/*
 * Drives the children through their hooks rather than their play(), so this effect's clock, frame
 * listener and events serve the whole group.
 */
#include "tk/effects/Parallel.h"

#include "rt/core/Class.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(Parallel, "tk.effects::Parallel", b)
{
    b.base<Effect>();
}

void Parallel::captureBeforeStateChange()
{
    for (const auto& child : m_children)
        child->captureBeforeStateChange();
}

void Parallel::addChild(const EffectPtr& effect)
{
    if (effect)
        m_children.push_back(effect);
}

double Parallel::duration() const
{
    // Without children the duration is 0, so play() finishes at once.
    double longest = 0;
    for (const auto& child : m_children)
        longest = std::max(longest, child->duration());
    return longest;
}

void Parallel::captureStartValues()
{
    for (const auto& child : m_children)
        child->captureStartValues();
}

void Parallel::applyTime(double elapsed)
{
    // A 200 ms child in a 500 ms group gets 200 from then on, holding its end values.
    for (const auto& child : m_children)
        child->applyTime(std::min(elapsed, child->duration()));
}

void Parallel::finishPlay()
{
    for (const auto& child : m_children)
        child->finishPlay();
}

} // namespace tk
