#pragma once

#include "os/ui/control/SelectorPopUp.h"
#include "rt/collections/IList.h"
#include "rt/dates/Date.h"

namespace os::ui::control {

class VerticalStepper;

// A modal pop-up covering the stage that offers a date as three cyclic
// steppers (year, month, day) with OK and Cancel. It opens on `date` (now,
// unless the field gives its own), read when the skin parts attach. OK
// closes with commit and the chosen day at 00:00 local time; Cancel closes
// without commit and with null.
//
// Years run from 1970 (or the opening year if earlier) to the current year
// plus 10 (or the opening year if later), so every opening date and today
// can be picked. The days follow the chosen month and year: a month or a
// year change rebuilds them, and the chosen day keeps its number when the
// month has it, else becomes its last day.
//
// Skin parts (required): "_yearStepper", "_monthStepper", "_dayStepper",
// "_okButton", "_cancelButton". It sizes itself to the stage once, when
// first added to it. Default skin: os.ui.control.date.DateSelectorSkin.
class DateSelector : public SelectorPopUp {
    RT_OBJECT
public:
    static inline const QString YEAR_STEPPER = QStringLiteral("_yearStepper");
    static inline const QString MONTH_STEPPER = QStringLiteral("_monthStepper");
    static inline const QString DAY_STEPPER = QStringLiteral("_dayStepper");
    static constexpr int FIRST_YEAR = 1970;
    static constexpr int YEARS_AHEAD = 10;

    DateSelector();
    ~DateSelector() override;

    const rt::DatePtr& date() const { return m_date; }
    void setDate(const rt::DatePtr& date) { m_date = date; }

    const rt::IListPtr& yearsArray() const { return m_yearsArray; }
    const rt::IListPtr& monthsArray() const { return m_monthsArray; }
    const rt::IListPtr& daysArray() const { return m_daysArray; }

    // The day entries ("1" to n) for a month (0: January) of a year.
    void updateDaysArray(int month, int year);

protected:
    // The chosen day at 00:00 local time.
    rt::Value accepted() const override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void commitProperties() override;

private:
    void onMonthOrYearChange(const rt::EventPtr& event);
    int chosenYear() const;
    void buildYears();

    rt::DatePtr m_date;
    rt::IListPtr m_yearsArray;
    rt::IListPtr m_monthsArray;
    rt::IListPtr m_daysArray;
    bool m_daysChanged = false;
};

using DateSelectorPtr = std::shared_ptr<DateSelector>;

} // namespace os::ui::control
