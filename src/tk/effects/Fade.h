#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Animates the target's alpha from alphaFrom to alphaTo; either left NaN
// means the alpha the target has when the effect starts.
class Fade : public Effect {
    RT_OBJECT
public:
    explicit Fade(const DisplayObjectPtr& target = nullptr) : Effect(target) {}

    double alphaFrom() const { return m_alphaFrom; }
    void setAlphaFrom(double alpha) { m_alphaFrom = alpha; }
    double alphaTo() const { return m_alphaTo; }
    void setAlphaTo(double alpha) { m_alphaTo = alpha; }

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_alphaFrom = NaN;
    double m_alphaTo = NaN;
    double m_from = 1;
    double m_to = 1;
};

} // namespace tk
