/*
 * Interpolates the target's alpha between two ends fixed when play starts, using the visibility
 * noted before a state change to recognise a target being shown or hidden.
 */
#include "tk/effects/Fade.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"

#include <cmath>
#include <utility>

namespace tk {

RT_DEFINE_CLASS(Fade, "tk.effects::Fade", b)
{
    b.base<Effect>()
        .property("alphaFrom", &Fade::alphaFrom, &Fade::setAlphaFrom)
        .property("alphaTo", &Fade::alphaTo, &Fade::setAlphaTo);
}

void Fade::captureBeforeStateChange()
{
    const DisplayObjectPtr t = target();
    m_before = !t ? Before::None : t->visible() ? Before::Visible : Before::Hidden;
}

void Fade::captureStartValues()
{
    const DisplayObjectPtr t = target();
    const double current = t ? t->alpha() : 1;
    // Taking the note resets it, so a later play without a state change uses the current alpha.
    const Before before = std::exchange(m_before, Before::None);
    const bool shown = t && before == Before::Hidden && t->visible();
    const bool hidden = t && before == Before::Visible && !t->visible();
    m_from = !std::isnan(m_alphaFrom) ? m_alphaFrom : shown ? 0 : current;
    m_to = !std::isnan(m_alphaTo) ? m_alphaTo : hidden ? 0 : current;
    m_hideAtEnd = hidden;
    if (hidden) {
        m_restoreAlpha = current;
        // The new state has already hidden the target; it must be visible for the fade to be seen.
        t->setVisible(true);
    }
}

void Fade::finishPlay()
{
    if (!std::exchange(m_hideAtEnd, false))
        return;
    if (const DisplayObjectPtr t = target()) {
        // Hidden first, so the restored alpha does not show.
        t->setVisible(false);
        t->setAlpha(m_restoreAlpha);
    }
}

void Fade::applyFraction(double fraction)
{
    if (const DisplayObjectPtr t = target())
        t->setAlpha(m_from + (m_to - m_from) * fraction);
}

} // namespace tk
