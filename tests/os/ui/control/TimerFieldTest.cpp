// The recording timer on the test clock, and its look at "01:01:01".

#include "os/ui/control/TimerField.h"

#include "os/ui/UiTestSupport.h"
#include "rt/loop/TestClock.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

using os::ui::control::TimerField;

namespace {

using TimerFieldTest = uitest::UiTest;

TEST_F(TimerFieldTest, CountsTicksAsHoursMinutesAndSeconds)
{
    // One tick is one second: 3661 is 3600 + 60 + 1, hence "01:01:01". The last row is 100 hours,
    // where the hours take a third digit and do not wrap.
    const struct {
        int ticks;
        const char* text;
    } cases[] = {{1, "00:00:01"},    {59, "00:00:59"},   {60, "00:01:00"},     {3599, "00:59:59"},
                 {3600, "01:00:00"}, {3661, "01:01:01"}, {360000, "100:00:00"}};
    for (const auto& c : cases) {
        // A new clock and field for each row, so the ticks of one case never add to the next.
        rt::TestClock clock;
        auto field = rt::make<TimerField>();
        field->start();
        clock.advance(std::int64_t(c.ticks) * 1000);
        field->stopTimer();
        EXPECT_EQ(field->text(), c.text) << c.ticks;
        EXPECT_EQ(field->totalTime(), c.ticks);
        clock.advance(5000);
        EXPECT_EQ(field->totalTime(), c.ticks) << "stopped: no more ticks";
    }
}

TEST_F(TimerFieldTest, StopBeforeATickAndASecondStart)
{
    rt::TestClock clock;
    auto field = rt::make<TimerField>();
    // A text the timer would not produce itself, which shows whether stopping or starting touches
    // it.
    field->setText("--:--");
    field->stopTimer();
    field->stopTimer();
    EXPECT_EQ(field->totalTime(), -1);
    field->start();
    // One millisecond short of the first tick, so the total stays at -1, its value while nothing
    // has been counted.
    clock.advance(999);
    field->stopTimer();
    EXPECT_EQ(field->totalTime(), -1);
    EXPECT_EQ(field->text(), "--:--") << "the text is kept";

    field->start();
    clock.advance(3000);
    // Starting while it counts resets the total at once but leaves the text. The next tick then
    // shows 1 and not 4, so the count begins anew.
    field->start();
    EXPECT_EQ(field->totalTime(), -1);
    EXPECT_EQ(field->text(), "00:00:03") << "the old text until the first tick";
    clock.advance(1000);
    EXPECT_EQ(field->text(), "00:00:01");
    EXPECT_TRUE(field->counting());
    field->stopTimer();
    EXPECT_FALSE(field->counting());
}

TEST_F(TimerFieldTest, LooksLikeThis)
{
    // The golden image depends on this font; without it the test stops here with a clear reason
    // instead of an image mismatch.
    ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
    tk::Stage stage(QSizeF(120, 40), 1);
    rt::TestClock clock;
    auto field = rt::make<TimerField>();
    field->setStyle("fontSize", 20);
    field->move(10, 8);
    field->setWidth(100);
    field->setHeight(26);
    stage.root()->addChild(field);
    field->start();
    clock.advance(3661 * 1000);
    field->stopTimer();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("timer_field"));
}

} // namespace
