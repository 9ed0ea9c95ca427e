/*
 * Gives the selector panel its four time columns; the base class builds the steppers from them and
 * does the layout, states and fades.
 */
#include "os/ui/control/date/TimeSelectorSkin.h"

#include "os/ui/control/TimeSelector.h"
#include "rt/core/Class.h"

namespace os::ui::control::date {

RT_DEFINE_CLASS(TimeSelectorSkin, "os.ui.control.date::TimeSelectorSkin", b)
{
    b.base<SelectorSkin>();
}

TimeSelectorSkin::TimeSelectorSkin() = default;
TimeSelectorSkin::~TimeSelectorSkin() = default;

std::vector<SelectorSkin::Column> TimeSelectorSkin::columns() const
{
    // Listed in screen order; the AM/PM column has no suffix after its labels.
    return {{TimeSelector::HOURS_STEPPER, QStringLiteral("时")},
            {TimeSelector::MINUTES_STEPPER, QStringLiteral("分")},
            {TimeSelector::SECONDS_STEPPER, QStringLiteral("秒")},
            {TimeSelector::AMPM_STEPPER, QString()}};
}

} // namespace os::ui::control::date
