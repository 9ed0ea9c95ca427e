#pragma once

#include "tk/effects/Effect.h"

#include <limits>

namespace tk {

// Animates the target's alpha from alphaFrom to alphaTo; either left NaN
// means the alpha the target has when the effect starts. In a state
// transition that shows the target, an unset alphaFrom is 0; in one that
// hides it, an unset alphaTo is 0 and the target stays visible while it
// fades, then is hidden with its alpha back to where it started.
class Fade : public Effect {
    RT_OBJECT
public:
    explicit Fade(const DisplayObjectPtr& target = nullptr) : Effect(target) {}

    double alphaFrom() const { return m_alphaFrom; }
    void setAlphaFrom(double alpha) { m_alphaFrom = alpha; }
    double alphaTo() const { return m_alphaTo; }
    void setAlphaTo(double alpha) { m_alphaTo = alpha; }

    void captureBeforeStateChange() override;

protected:
    void captureStartValues() override;
    void applyFraction(double fraction) override;
    void finishPlay() override;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double m_alphaFrom = NaN;
    double m_alphaTo = NaN;
    double m_from = 1;
    double m_to = 1;
    // Before the state change: none, or whether the target was visible.
    enum class Before { None, Visible, Hidden } m_before = Before::None;
    // A fade-out that hides the target at its end, with this alpha.
    bool m_hideAtEnd = false;
    double m_restoreAlpha = 1;
};

} // namespace tk
