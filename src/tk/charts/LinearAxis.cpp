/*
 * Fits a value range to round tick steps and announces title changes. Fitting raises no event, so
 * whoever calls fit has to refresh what depends on the range.
 */
#include "tk/charts/LinearAxis.h"

#include "rt/core/Class.h"
#include "tk/charts/CategoryAxis.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(LinearAxis, "tk.charts::LinearAxis", b)
{
    b.base<rt::EventDispatcher>()
        .property("title", &LinearAxis::title, &LinearAxis::setTitle)
        .property("minimum", &LinearAxis::minimum)
        .property("maximum", &LinearAxis::maximum)
        .property("interval", &LinearAxis::interval);
}

namespace {
constexpr int TICKS = 5;

// Needs a raw step above zero, for the logarithm. For 34 the magnitude is 10; 10 and 20 are too
// small, so 50 is returned.
double roundStep(double raw)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // The small tolerance keeps rounding error from pushing an exact step up to the next one.
    for (const double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= raw * (1 - 1e-9))
            return m * magnitude;
    return 10 * magnitude;
}
} // namespace

LinearAxis::LinearAxis() = default;

LinearAxis::~LinearAxis() = default;

void LinearAxis::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (hasEventListener(CategoryAxis::AXIS_CHANGE))
        dispatchEvent(rt::makeEvent<rt::Event>(CategoryAxis::AXIS_CHANGE));
}

void LinearAxis::fit(double low, double high)
{
    if (std::isnan(low) || std::isnan(high) || !std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 10;
    }
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    // Values that are all zero would give a step of zero, so the range is opened to 0 to 10.
    if (high - low <= 0)
        high = low + 10;
    // Values from 12 to 87 become 0 to 87: 87 / 5 = 17.4 rounds up to 20, and the maximum to 100.
    m_interval = roundStep((high - low) / TICKS);
    m_minimum = std::floor(low / m_interval) * m_interval;
    m_maximum = std::ceil(high / m_interval) * m_interval;
}

} // namespace tk
