// The desktop date selector opened from a date field's glyph, on a pinned
// clock and time zone: the steppers it opens on, days per month and year,
// the commit clamp, OK at local midnight, Cancel, each closing after the
// panel's fade; the period field; and the open selector in golden images,
// fading in and shown.

#include "os/ui/control/DateSelector.h"

#include "PickerTestSupport.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/PeriodField.h"
#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/control/date/DateSelectorSkin.h"
#include "os/ui/control/stepper/VerticalStepperSkin.h"
#include "rt/loop/TestClock.h"
#include "support/LocalTimeOverride.h"
#include "tk/RenderTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/Stage.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Fonts.h"

#include <QDate>

using os::ui::control::DateField;
using os::ui::control::DateSelector;
using os::ui::control::PeriodField;
using os::ui::control::VerticalStepper;
using os::ui::control::date::DateFieldSkin;
using os::ui::control::date::DateSelectorSkin;

namespace {

// Reads the parts as local time, so the result depends on the time zone in force; the fixture's
// override has to exist before this is called.
rt::DatePtr local(int y, int m, int d, int h = 0, int min = 0)
{
    return rt::Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

using pickertest::click;
using pickertest::runFade;
using pickertest::step;

struct DateSelectorTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        // The field needs to be staged and validated first, because the helpers below read its
        // skin.
        stage->addChild(field);
        validate();
    }
    static void validate() { pickertest::validate(); }
    // The cast to a reference throws if the field wears another skin, so a wrong skin ends the
    // test here.
    DateFieldSkin& fieldSkin() { return dynamic_cast<DateFieldSkin&>(*field->skin()); }
    // Opens the selector as the glyph does.
    DateSelectorSkin& open()
    {
        click(*fieldSkin().icon());
        // The fixture keeps its own pointer, so a test can still look at the selector after the
        // field's skin has dropped it.
        selector = fieldSkin().dateSelector();
        EXPECT_TRUE(selector);
        validate();
        return dynamic_cast<DateSelectorSkin&>(*selector->skin());
    }
    // Gives year-month-day/days in the list, without padding: "2024-2-29/29" is 29 February with
    // 29 days to choose from. The last number shows whether the day list was rebuilt, even when
    // the chosen day stays the same.
    static QString shown(DateSelectorSkin& skin)
    {
        return skin.yearStepper()->toString() + u'-' + skin.monthStepper()->toString() + u'-' +
               skin.dayStepper()->toString() + u'/' + QString::number(skin.dayStepper()->data()->length());
    }

    // The order of these members matters: the zone is set first, because the clock's start is
    // worked out from a local time, and the clock is in place before the stage and the field are
    // made.
    testsupport::LocalTimeOverride zone{"Asia/Shanghai"};
    rt::TestClock clock{double(QDateTime(QDate(2024, 6, 15), QTime(10, 30)).toMSecsSinceEpoch())};
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<DateField> field = rt::make<DateField>();
    std::shared_ptr<DateSelector> selector;
};

TEST_F(DateSelectorTest, OpensOnNowAndSizesItselfToTheStage)
{
    auto& skin = open();
    EXPECT_EQ(shown(skin), "2024-6-15/30");
    EXPECT_EQ(selector->width(), 360);
    EXPECT_EQ(selector->height(), 640);
    EXPECT_EQ(selector->yearsArray()->getItemAt(0).get("label").toString(), "1970");
    // Both ends count: 1970 to 2034 gives 65 entries, where 2034 is the pinned year 2024 plus ten.
    EXPECT_EQ(selector->yearsArray()->length(), 2034 - 1970 + 1) << "to ten years past today";
    EXPECT_TRUE(tk::PopUpManager::getInstance().modalLayerOf(selector.get())) << "modal";
    click(*skin.cancelButton());
    // The clock stands still by itself, so the closing fade ends only when the test runs it.
    runFade(clock);
    EXPECT_FALSE(field->date()) << "the field stays without a date until OK";
    EXPECT_FALSE(fieldSkin().dateSelector()) << "dropped at its close";
}

// Follows one date through two month steps: 31 January becomes 28 February, as 2025 has no 29th,
// and then 28 March. The day is not put back to 31, although March has that many.
TEST_F(DateSelectorTest, OpensOnTheFieldsDateAndOkGivesLocalMidnight)
{
    field->setDate(local(2025, 1, 31, 18, 45));
    auto& skin = open();
    EXPECT_EQ(shown(skin), "2025-1-31/31") << "2025 shows as 2025";
    step(*skin.monthStepper(), true);
    EXPECT_EQ(shown(skin), "2025-2-28/28");
    step(*skin.monthStepper(), true);
    EXPECT_EQ(shown(skin), "2025-3-28/31") << "the day keeps its number";
    // Started after the steps, so the log holds just what OK causes.
    uitest::EventLog events(*field, {"propertyChange"});
    click(*skin.okButton());
    EXPECT_EQ(field->date()->toDateTime(), QDateTime(QDate(2025, 1, 31), QTime(18, 45))) << "until the panel fades out";
    EXPECT_TRUE(selector->parent());
    runFade(clock);
    EXPECT_FALSE(selector->parent());
    ASSERT_TRUE(field->date());
    // The opening time of 18:45 is dropped; the new date starts at local midnight.
    EXPECT_EQ(field->date()->toDateTime(), QDateTime(QDate(2025, 3, 28), QTime(0, 0)));
    EXPECT_EQ(events.lines, QStringList{"propertyChange:date"});
}

// Each stepper wraps on its own: a month up from December 2024 gives January 2024, not 2025, and a
// day down from the 1st gives the 31st of the same month. A year up from 29 February 2024 shortens
// the day to 28. The 1965 case opens on a year before 1970, where the list starts when the field
// has no date.
TEST_F(DateSelectorTest, DaysFollowMonthAndYear)
{
    const struct {
        rt::DatePtr opening;
        std::vector<std::pair<char, bool>> steps; // 'y', 'm' or 'd', up
        const char* shown;
    } cases[] = {
        {local(2024, 1, 31), {{'m', true}}, "2024-2-29/29"}, {local(2024, 3, 15), {{'m', true}}, "2024-4-15/30"},
        {local(2024, 12, 1), {{'m', true}}, "2024-1-1/31"},  {local(2024, 12, 1), {{'d', false}}, "2024-12-31/31"},
        {local(2024, 2, 29), {{'y', true}}, "2025-2-28/28"}, {local(1965, 5, 5), {}, "1965-5-5/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        field->setDate(c.opening);
        auto& skin = open();
        for (const auto& [which, up] : c.steps)
            step(which == 'y' ? *skin.yearStepper() : which == 'm' ? *skin.monthStepper() : *skin.dayStepper(), up);
        EXPECT_EQ(shown(skin), c.shown);
        click(*skin.cancelButton());
        // The fade must finish before the next round, so that the old selector is gone when the
        // glyph is clicked again.
        runFade(clock);
    }
}

TEST_F(DateSelectorTest, CancelLeavesTheFieldAlone)
{
    const auto date = local(2020, 5, 6);
    field->setDate(date);
    auto& skin = open();
    // Changes the day, so that Cancel has something to throw away.
    step(*skin.dayStepper(), true);
    uitest::EventLog events(*field, {"propertyChange"});
    click(*skin.cancelButton());
    runFade(clock);
    // Checks for the same date object, not just an equal date.
    EXPECT_EQ(field->date(), date);
    EXPECT_TRUE(events.lines.isEmpty());
}

TEST_F(DateSelectorTest, PeriodFieldAnnouncesEachNewObjectOnce)
{
    auto period = rt::make<PeriodField>();
    uitest::EventLog events(*period, {"propertyChange"});
    const auto begin = local(2024, 1, 2);
    period->setBeginDate(begin);
    // Writing the same object again must add no second event.
    period->setBeginDate(begin);
    EXPECT_EQ(events.lines, QStringList{"propertyChange:beginDate"});
    EXPECT_EQ(period->beginDateField()->date(), begin);
    // The text joins both dates with a hyphen, and an end that is not set reads as "null".
    EXPECT_EQ(period->text(), begin->toString() + "-null");
    period->setEndDate(local(2024, 1, 9));
    EXPECT_EQ(period->text(), begin->toString() + "-" + local(2024, 1, 9)->toString());
}

TEST_F(DateSelectorTest, TheOpenSelectorLooksLikeThis)
{
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    // A stage of its own at scale 1, so the picture's size is fixed and the fixture's field is not
    // in it.
    tk::Stage screen(QSizeF(320, 300), 1);
    auto shownField = rt::make<DateField>();
    shownField->setWidth(200);
    shownField->move(10, 10);
    shownField->setDate(local(2014, 3, 5));
    screen.root()->addChild(shownField);
    validate();
    dynamic_cast<DateFieldSkin&>(*shownField->skin()).showDateSelector();
    validate();
    // Stops partway through the opening fade. The first golden image belongs to exactly this
    // amount, so changing it calls for a new image.
    clock.advance(96);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), screen.renderToImage(),
                                    QStringLiteral("date_selector_fading_in"));
    runFade(clock);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), screen.renderToImage(),
                                    QStringLiteral("date_selector_open"));
    // Closes the selector and lets its fade finish, so that no pop-up is left over for a later
    // test.
    dynamic_cast<DateFieldSkin&>(*shownField->skin()).dateSelector()->close();
    runFade(clock);
}

} // namespace
