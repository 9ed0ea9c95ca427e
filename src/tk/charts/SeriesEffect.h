#pragma once

#include "tk/charts/Series.h"
#include "tk/effects/Effect.h"

namespace tk {

// A show-data effect: plays on its series (the target) and shows the items
// appearing in the effect's manner; at the end the series is drawn plainly.
// A chart plays a copy on each series (copy()).
class SeriesEffect : public Effect {
    RT_OBJECT
public:
    ~SeriesEffect() override;

    Series::Reveal reveal() const { return m_reveal; }
    // A new effect of the same kind, duration and easing: one effect may
    // serve several series, each playing its own.
    std::shared_ptr<SeriesEffect> copy() const;

protected:
    explicit SeriesEffect(Series::Reveal reveal);
    void captureStartValues() override;
    void applyFraction(double fraction) override;
    void finishPlay() override;

private:
    Series::Reveal m_reveal;
};

using SeriesEffectPtr = std::shared_ptr<SeriesEffect>;

} // namespace tk
