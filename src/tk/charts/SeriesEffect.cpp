/*
 * Turns the progress of an effect into setReveal calls on its target series: fraction 0 when the
 * start is captured, the running fraction during play, and Reveal::None with 1 at the end. A
 * target that is no Series is left alone.
 */
#include "tk/charts/SeriesEffect.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SeriesEffect, "tk.charts::SeriesEffect", b)
{
    b.base<Effect>();
}

SeriesEffect::SeriesEffect(Series::Reveal reveal) : m_reveal(reveal) {}

SeriesEffect::~SeriesEffect() = default;

std::shared_ptr<SeriesEffect> SeriesEffect::copy() const
{
    // Made through the run-time class, so the copy is of the derived kind and its constructor sets
    // the reveal; only duration and easing need carrying over.
    auto made = std::dynamic_pointer_cast<SeriesEffect>(getClass().newInstance());
    if (!made)
        return nullptr;
    made->setDuration(duration());
    made->setEaser(easer());
    return made;
}

void SeriesEffect::captureStartValues()
{
    applyFraction(0);
}

void SeriesEffect::applyFraction(double fraction)
{
    if (const auto series = std::dynamic_pointer_cast<Series>(target()))
        series->setReveal(m_reveal, fraction);
}

void SeriesEffect::finishPlay()
{
    if (const auto series = std::dynamic_pointer_cast<Series>(target()))
        series->setReveal(Series::Reveal::None, 1);
}

} // namespace tk
