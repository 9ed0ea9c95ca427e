// The time field and its selector on a pinned clock and time zone: the dial
// it opens on, AM/PM, OK on the current day, Cancel; and the open selector
// in a golden image.

#include "os/ui/control/TimeSelector.h"

#include "PickerTestSupport.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/TimeField.h"
#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/date/TimeFieldSkin.h"
#include "os/ui/control/date/TimeSelectorSkin.h"
#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/loop/TestClock.h"
#include "support/LocalTimeOverride.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Fonts.h"

#include <QDate>

using os::ui::control::TimeField;
using os::ui::control::TimeSelector;
using os::ui::control::VerticalStepper;
using os::ui::control::date::TimeFieldSkin;
using os::ui::control::date::TimeSelectorSkin;

namespace {

// Reads the clock time as local time, so the result depends on the zone in force at the call; the
// fixture sets its zone before a test body runs.
rt::DatePtr at(const QDate& day, int h, int m, int s)
{
    return rt::Date::fromDateTime(QDateTime(day, QTime(h, m, s)));
}

using pickertest::click;
using pickertest::runFade;
using pickertest::step;

struct TimeSelectorTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        stage->addChild(field);
        validate();
    }
    static void validate() { pickertest::validate(); }
    TimeFieldSkin& fieldSkin() { return dynamic_cast<TimeFieldSkin&>(*field->skin()); }
    // Opens the selector by the field's icon, as a user would. The fixture keeps the selector in a
    // member, so it is still held while a test works with the returned skin.
    TimeSelectorSkin& open()
    {
        click(*fieldSkin().icon());
        selector = fieldSkin().timeSelector();
        EXPECT_TRUE(selector);
        validate();
        return dynamic_cast<TimeSelectorSkin&>(*selector->skin());
    }
    // Joins what the four steppers read in the order hours, minutes, seconds, AM/PM, such as "9 15
    // 00 AM".
    static QString shown(TimeSelectorSkin& skin)
    {
        QStringList parts;
        for (const QString& id : {TimeSelector::HOURS_STEPPER, TimeSelector::MINUTES_STEPPER,
                                  TimeSelector::SECONDS_STEPPER, TimeSelector::AMPM_STEPPER})
            parts << skin.stepper(id)->toString();
        return parts.join(u' ');
    }

    const QDate today{2024, 6, 15};
    // Must stay above the clock: members are built in this order, and the clock's start value
    // turns 10:30 local time into milliseconds.
    testsupport::LocalTimeOverride zone{"Asia/Shanghai"};
    rt::TestClock clock{double(QDateTime(today, QTime(10, 30)).toMSecsSinceEpoch())};
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<TimeField> field = rt::make<TimeField>();
    std::shared_ptr<TimeSelector> selector;
};

TEST_F(TimeSelectorTest, OpensOnTheFieldsTimeAndOkGivesItOnTheCurrentDay)
{
    // The hour is on a twelve-hour dial without a leading zero, minutes and seconds have two
    // digits: hour 0 shows as 12 AM, 12 as 12 PM, 23 as 11 PM. The 2019 row has a day other than
    // the clock's, which shows that OK keeps the time but replaces the day.
    const struct {
        rt::DatePtr time;
        const char* shown;
        const char* input;
    } cases[] = {
        {at(QDate(2024, 6, 15), 0, 30, 5), "12 30 05 AM", "00:30:05"},
        {at(QDate(2024, 6, 15), 12, 0, 0), "12 00 00 PM", "12:00:00"},
        {at(QDate(2024, 6, 15), 23, 59, 59), "11 59 59 PM", "23:59:59"},
        {at(QDate(2019, 2, 3), 9, 15, 0), "9 15 00 AM", "09:15:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        field->setTime(c.time);
        validate();
        EXPECT_EQ(field->input()->text(), c.input);
        auto& skin = open();
        EXPECT_EQ(shown(skin), c.shown);
        click(*skin.okButton());
        // Lets the closing selector finish its fade before the next case opens one on the same
        // field.
        runFade(clock);
        const QTime time = c.time->toDateTime().time();
        EXPECT_EQ(field->time()->toDateTime(), QDateTime(today, time)) << "on the current day";
    }
}

TEST_F(TimeSelectorTest, StepsAreIndependentAndCancelChangesNothing)
{
    auto& skin = open();
    EXPECT_EQ(shown(skin), "10 30 00 AM") << "no time: now";
    // Written while the selector still stands on 10:30:00, so a cancel that handed over the
    // selector's time would be seen in the field.
    field->setTime(at(today, 23, 59, 59));
    validate();
    click(*skin.cancelButton());
    runFade(clock);
    EXPECT_EQ(field->time()->toDateTime().time(), QTime(23, 59, 59)) << "cancel leaves the field";

    auto& again = open();
    // From 11:59:59 PM the seconds wrap from 59 to 00 with the minute left at 59, and the hour
    // goes from 11 to 12 with PM kept. That reads as 12:59:00, the hour after noon, and not as
    // midnight.
    step(*again.stepper(TimeSelector::SECONDS_STEPPER), true);
    step(*again.stepper(TimeSelector::HOURS_STEPPER), true);
    EXPECT_EQ(shown(again), "12 59 00 PM") << "no carry into the minute; the hour leaves PM alone";
    // Attached only now, so the earlier setTime() is not in the log and the single line comes from
    // OK.
    uitest::EventLog events(*field, {"propertyChange"});
    click(*again.okButton());
    runFade(clock);
    EXPECT_EQ(field->time()->toDateTime().time(), QTime(12, 59, 0));
    EXPECT_EQ(events.lines, QStringList{"propertyChange:time"});
}

TEST_F(TimeSelectorTest, TheOpenSelectorLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // The picture needs a stage that can render, so this test uses its own and leaves the
    // fixture's field and stage alone.
    tk::Stage screen(QSizeF(360, 300), 1);
    auto shownField = rt::make<TimeField>();
    shownField->setWidth(200);
    shownField->move(10, 10);
    shownField->setTime(at(today, 0, 30, 5));
    screen.root()->addChild(shownField);
    validate();
    dynamic_cast<TimeFieldSkin&>(*shownField->skin()).showTimeSelector();
    validate();
    // Runs the fade in to its end, so that the picture does not catch the panel half transparent.
    runFade(clock);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), screen.renderToImage(),
                                    QStringLiteral("time_selector_open"));
    // Closes the selector and runs its fade out while the stage still exists, so neither is left
    // over when the test ends.
    dynamic_cast<TimeFieldSkin&>(*shownField->skin()).timeSelector()->close();
    runFade(clock);
}

} // namespace
