#pragma once

#include "rt/events/EventDispatcher.h"

namespace tk {

// The axis of values: from `minimum` to `maximum` in steps of `interval`,
// fitted by the chart to the values it shows with round numbers (1, 2 or 5
// times a power of ten), zero always inside. "axisChange" follows a new
// title.
class LinearAxis : public rt::EventDispatcher {
    RT_OBJECT
public:
    LinearAxis();
    ~LinearAxis() override;

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double interval() const { return m_interval; }
    // Rounds the range of the values out to whole ticks, about five of them;
    // NaN bounds (no values) give 0 to 10.
    void fit(double low, double high);

private:
    QString m_title;
    double m_minimum = 0;
    double m_maximum = 10;
    double m_interval = 2;
};

using LinearAxisPtr = std::shared_ptr<LinearAxis>;

} // namespace tk
