/*
 * Paints a value as the filled share of a rounded track. The setters ask only for a repaint, since
 * the measured size is constant, and paintContent works out the share anew each time, so value and
 * limits may be set in any order.
 */
#include "tk/controls/ProgressBar.h"

#include "rt/core/Class.h"
#include "tk/graphics/Canvas.h"
#include "tk/graphics/CornerRadii.h"
#include "tk/graphics/FillStyle.h"
#include "tk/graphics/StrokeStyle.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(ProgressBar, "tk.controls::ProgressBar", b)
{
    b.base<UIComponent>()
        .property("value", &ProgressBar::value, &ProgressBar::setValue)
        .property("minimum", &ProgressBar::minimum, &ProgressBar::setMinimum)
        .property("maximum", &ProgressBar::maximum, &ProgressBar::setMaximum);
}

namespace {
constexpr std::uint32_t TRACK_COLOR = 0xDDDDDD;
constexpr std::uint32_t BAR_COLOR = 0x3399FF;
} // namespace

ProgressBar::ProgressBar() = default;

ProgressBar::~ProgressBar() = default;

void ProgressBar::setValue(double value)
{
    assign(m_value, value, Invalidation::Paint);
}

void ProgressBar::setMinimum(double minimum)
{
    assign(m_minimum, minimum, Invalidation::Paint);
}

void ProgressBar::setMaximum(double maximum)
{
    assign(m_maximum, maximum, Invalidation::Paint);
}

double ProgressBar::fraction() const
{
    const double span = m_maximum - m_minimum;
    // An empty or reversed range gives 0, which also keeps the division from meeting a zero span.
    // With a range of 20 to 70, value 30 gives 10 / 50 = 0.2, while 90 gives 1.4 and is held at 1.
    return span > 0 ? std::clamp((m_value - m_minimum) / span, 0.0, 1.0) : 0;
}

void ProgressBar::measure()
{
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(DEFAULT_HEIGHT);
}

void ProgressBar::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    const double w = width();
    const double h = height();
    const CornerRadii round = CornerRadii::uniform(h / 2, h / 2);
    canvas.drawRect(QRectF(0, 0, w, h), round, FillStyle::solid(TRACK_COLOR), StrokeStyle::none());
    // The bar lies over the full track, so at a share of 0 the bare track remains.
    if (const double filled = w * fraction(); filled > 0)
        canvas.drawRect(QRectF(0, 0, filled, h), round, FillStyle::solid(BAR_COLOR), StrokeStyle::none());
}

} // namespace tk
