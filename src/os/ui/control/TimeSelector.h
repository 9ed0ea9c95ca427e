#pragma once

#include "os/ui/control/SelectorPopUp.h"
#include "rt/collections/IList.h"
#include "rt/dates/Date.h"

namespace os::ui::control {

// A modal pop-up covering the stage that offers a time of day as four
// cyclic steppers: the hour on a twelve-hour dial ("12", "1" … "11"),
// minute and second ("00" … "59") and "AM"/"PM", each on its own (stepping
// the hour past "12" leaves AM/PM as it is). It opens on `time` (now,
// unless the field gives its own). OK closes with commit and that time on
// the current day, without milliseconds; Cancel without commit and with null.
//
// Skin parts (required): "_hoursStepper", "_minutesStepper",
// "_secondsStepper", "_ampmStepper", "_okButton", "_cancelButton".
// Default skin: os.ui.control.date.TimeSelectorSkin.
class TimeSelector : public SelectorPopUp {
    RT_OBJECT
public:
    static inline const QString HOURS_STEPPER = QStringLiteral("_hoursStepper");
    static inline const QString MINUTES_STEPPER = QStringLiteral("_minutesStepper");
    static inline const QString SECONDS_STEPPER = QStringLiteral("_secondsStepper");
    static inline const QString AMPM_STEPPER = QStringLiteral("_ampmStepper");

    TimeSelector();
    ~TimeSelector() override;

    const rt::DatePtr& time() const { return m_time; }
    void setTime(const rt::DatePtr& time) { m_time = time; }

    const rt::IListPtr& hoursArray() const { return m_hoursArray; }
    const rt::IListPtr& minutesArray() const { return m_minutesArray; }
    const rt::IListPtr& secondsArray() const { return m_secondsArray; }
    const rt::IListPtr& ampmArray() const { return m_ampmArray; }

protected:
    rt::Value accepted() const override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    rt::DatePtr m_time;
    rt::IListPtr m_hoursArray;
    rt::IListPtr m_minutesArray;
    rt::IListPtr m_secondsArray;
    rt::IListPtr m_ampmArray;
};

using TimeSelectorPtr = std::shared_ptr<TimeSelector>;

} // namespace os::ui::control
