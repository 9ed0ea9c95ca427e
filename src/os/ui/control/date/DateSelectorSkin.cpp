/*
 * Fills the selector panel for dates by answering the two questions SelectorSkin asks while it
 * builds its children: which columns, and which glyph. The accessors then find the finished
 * steppers by id.
 */
#include "os/ui/control/date/DateSelectorSkin.h"

#include "os/ui/control/DateSelector.h"
#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::date {

RT_DEFINE_CLASS(DateSelectorSkin, "os.ui.control.date::DateSelectorSkin", b)
{
    b.base<SelectorSkin>();
}

DateSelectorSkin::DateSelectorSkin() = default;
DateSelectorSkin::~DateSelectorSkin() = default;

// Null until createChildren() has run, because the lookup goes through the list filled there.
std::shared_ptr<VerticalStepper> DateSelectorSkin::yearStepper() const
{
    return stepper(DateSelector::YEAR_STEPPER);
}

std::shared_ptr<VerticalStepper> DateSelectorSkin::monthStepper() const
{
    return stepper(DateSelector::MONTH_STEPPER);
}

std::shared_ptr<VerticalStepper> DateSelectorSkin::dayStepper() const
{
    return stepper(DateSelector::DAY_STEPPER);
}

std::vector<SelectorSkin::Column> DateSelectorSkin::columns() const
{
    // These ids must stay the ones the accessors look up, or the accessors return null.
    return {{DateSelector::YEAR_STEPPER, QStringLiteral("年")},
            {DateSelector::MONTH_STEPPER, QStringLiteral("月")},
            {DateSelector::DAY_STEPPER, QStringLiteral("日")}};
}

QString DateSelectorSkin::glyph() const
{
    return DateFieldSkin::CALENDAR_GLYPH;
}

} // namespace os::ui::control::date
