#pragma once

#include "tk/core/UIComponent.h"

namespace tk {

// A range control that shows progress: `value` between `minimum` and
// `maximum` (0 to 100 unless set) as the filled share of a rounded track.
// A value outside the range is held at its nearer end.
class ProgressBar : public UIComponent {
    RT_OBJECT
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 6;

    ProgressBar();
    ~ProgressBar() override;

    double value() const { return m_value; }
    void setValue(double value);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    // The filled share, 0 to 1.
    double fraction() const;

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;

private:
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

} // namespace tk
