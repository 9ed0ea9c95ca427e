#pragma once

#include "os/ui/control/date/SelectorSkin.h"

namespace os::ui::control::date {

// The look of the desktop DateSelector: the selector panel with a
// calendar glyph and the year, month and day steppers ("年", "月", "日"
// after their labels).
class DateSelectorSkin : public SelectorSkin {
    RT_OBJECT
public:
    DateSelectorSkin();
    ~DateSelectorSkin() override;

    std::shared_ptr<VerticalStepper> yearStepper() const;
    std::shared_ptr<VerticalStepper> monthStepper() const;
    std::shared_ptr<VerticalStepper> dayStepper() const;

protected:
    std::vector<Column> columns() const override;
    QString glyph() const override;
};

} // namespace os::ui::control::date
