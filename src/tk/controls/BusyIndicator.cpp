/*
 * Draws a ring of fading spokes and turns it by means of a frame listener. setVisible and
 * stageChanged both end in updateTurning, which adds or removes that listener; each tick moves
 * m_step and asks for a repaint, and paintContent works out the spokes' opacity from it. m_ticks
 * holds the listener's handle, zero while none is registered.
 */
#include "tk/controls/BusyIndicator.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/graphics/StrokeStyle.h"
#include "tk/styles/StyleManager.h"

#include <cmath>
#include <numbers>

namespace tk {

RT_DEFINE_CLASS(BusyIndicator, "tk.controls::BusyIndicator", b)
{
    b.base<UIComponent>().property("step", &BusyIndicator::step);
}

namespace {
constexpr std::uint32_t SYMBOL_COLOR = 0x666666;
} // namespace

BusyIndicator::BusyIndicator() = default;

BusyIndicator::~BusyIndicator()
{
    // The listener captures this object, so it must not outlive it.
    if (m_ticks)
        rt::Loop::removeFrameListener(m_ticks);
}

void BusyIndicator::measure()
{
    setMeasuredWidth(DEFAULT_SIZE);
    setMeasuredHeight(DEFAULT_SIZE);
}

void BusyIndicator::setVisible(bool visible)
{
    UIComponent::setVisible(visible);
    updateTurning();
}

void BusyIndicator::stageChanged(StageRoot* oldStage)
{
    UIComponent::stageChanged(oldStage);
    updateTurning();
}

void BusyIndicator::updateTurning()
{
    const bool turn = stage() && visible();
    // Testing the handle as well keeps repeated calls from registering a second listener.
    if (turn && !m_ticks) {
        m_ticks = rt::Loop::addFrameListener(this, [this] { tick(); });
    } else if (!turn && m_ticks) {
        rt::Loop::removeFrameListener(m_ticks);
        m_ticks = 0;
    }
}

void BusyIndicator::tick()
{
    m_step = (m_step + 1) % SPOKES;
    invalidate(Invalidation::Paint);
}

void BusyIndicator::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("symbolColor")));
    if (color == StyleManager::NOT_A_COLOR)
        color = SYMBOL_COLOR;
    const double radius = std::min(width(), height()) / 2;
    const QPointF centre(width() / 2, height() / 2);
    const double weight = std::max(1.0, radius / 5);
    for (int i = 0; i < SPOKES; ++i) {
        // The brightest spoke is the current step; the others fade behind it.
        const int behind = (m_step - i + SPOKES) % SPOKES;
        // With m_step at 2, spoke 2 gets 1.0, spoke 1 about 0.93 and spoke 3, 11 steps behind,
        // 0.2.
        const double alpha = 1.0 - 0.8 * behind / (SPOKES - 1);
        const double angle = 2 * std::numbers::pi * i / SPOKES - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // Half the line weight is kept free at the outer end. At 24 by 24 the radius is 12 and the
        // weight 2.4, so a spoke runs from 5.4 to 10.8.
        canvas.drawLine(centre + direction * radius * 0.45, centre + direction * (radius - weight / 2),
                        StrokeStyle::solid(weight, color, alpha));
    }
}

} // namespace tk
