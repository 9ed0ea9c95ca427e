/*
 * Toasts are tested from show to removal: each is raised over the application or a given parent,
 * the fixture's clock is moved by hand, and the checks cover when it goes, where it sits and how
 * styles reach its skin. The fixture's stage, application, clock and log are shared by the
 * helpers. Positions and sizes are read only after frame() has settled the layout. Where a style
 * or the parent changes later, the skin is invalidated first and another frame run.
 */
#include "os/ui/window/Notice.h"

#include "os/ui/skin/NoticeSkin.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/text/Label.h"

namespace {

using os::ui::window::Notice;
using NoticeTest = uitest::PopUpTest;

// The three toasts start at 0, 500 and 1000 ms, and each lasts 2000 ms from its own start, so they
// go at 2000, 2500 and 3000.
TEST_F(NoticeTest, EachToastLeavesItsDurationAfterItsOwnCall)
{
    const std::int64_t start = clock.elapsed();
    std::vector<std::shared_ptr<Notice>> toasts;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            clock.advance(500);
        toasts.push_back(Notice::show(QStringLiteral("Toast %1").arg(i)));
    }
    frame();
    for (const auto& toast : toasts) {
        EXPECT_TRUE(shown(toast.get()));
        // The screen is 360 by 640, so its centre is (180, 320). The tolerance of 1 leaves room
        // for rounding to whole pixels.
        EXPECT_NEAR(toast->x() + toast->width() / 2, 180, 1) << "each centred over the screen";
        EXPECT_NEAR(toast->y() + toast->height() / 2, 320, 1);
    }
    EXPECT_LT(stage->getChildIndex(toasts[0]), stage->getChildIndex(toasts[2])) << "the newest on top";

    // Each step is an advance from the one before, not an absolute time. The first is worked out
    // from the clock's present reading, so the run starts at 1999 whatever has passed so far. The
    // sums are then 1999, 2000, 2499, 2500, 2999 and 3000, which bracket each end to the
    // millisecond.
    const std::vector<std::pair<std::int64_t, std::vector<bool>>> steps = {
        {start + 1999 - clock.elapsed(), {true, true, true}},
        {1, {false, true, true}},
        {499, {false, true, true}},
        {1, {false, false, true}},
        {499, {false, false, true}},
        {1, {false, false, false}}};
    for (const auto& [advance, expected] : steps) {
        clock.advance(advance);
        for (std::size_t i = 0; i < toasts.size(); ++i)
            EXPECT_EQ(shown(toasts[i].get()), expected[i]) << "toast " << i << " at " << clock.elapsed() - start;
    }
}

TEST_F(NoticeTest, TheDurationIsReadOnceAndAGoneToastIsFreed)
{
    // Weak pointers, so that the test itself keeps no toast alive and expired() shows when the
    // last real owner has let go.
    std::weak_ptr<Notice> longOne = Notice::show("Long", {}, Notice::LONG_DELAY);
    std::weak_ptr<Notice> changed = Notice::show("Changed");
    changed.lock()->setDuration(500);
    clock.advance(1999);
    EXPECT_TRUE(shown(changed.lock().get())) << "a later duration does nothing";
    clock.advance(1);
    EXPECT_TRUE(changed.expired()) << "nothing holds a toast once it is gone";
    // 2000 ms have passed already: this makes 3499, and the next advance reaches 3500, where the
    // long toast must go.
    clock.advance(1499);
    EXPECT_FALSE(longOne.expired());
    clock.advance(1);
    EXPECT_TRUE(longOne.expired());
}

TEST_F(NoticeTest, ANewMessageRaisesChange)
{
    const auto notice = Notice::show("First");
    // The log is attached after show(), so the first message is not in it.
    uitest::EventLog events(*notice, {"change"});
    notice->setMessage("First");
    EXPECT_TRUE(events.lines.isEmpty());
    notice->setMessage("Second");
    EXPECT_EQ(events.lines, QStringList{"change"});
    // The new message reaches the skin's label by way of a layout pass, so the text is read after
    // a frame.
    frame();
    const auto* skin = dynamic_cast<const os::ui::skin::NoticeSkin*>(notice->skin().get());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->labelDisplay()->text(), "Second");
}

TEST_F(NoticeTest, TheSkinCentresTheToastOverItsParentWithinItsWidthAndLetsTapsThrough)
{
    // The parent covers 200 by 120 from (100, 400), which puts its centre at (200, 460) and the
    // widest toast at 200 - 40 = 160.
    auto parent = rt::make<tk::UIComponent>();
    parent->setWidth(200);
    parent->setHeight(120);
    parent->setX(100);
    parent->setY(400);
    application->addElement(parent);
    frame();
    const auto longToast =
        Notice::show(QStringLiteral("A message far too long for one line over so small a parent"), {}, 2000, parent);
    const auto shortToast = Notice::show(QStringLiteral("OK"), {}, 2000, parent);
    frame();
    EXPECT_LE(longToast->width(), 160) << "the parent's width less 40";
    EXPECT_GT(longToast->height(), shortToast->height()) << "wrapped";
    EXPECT_EQ(shortToast->width(), os::ui::skin::NoticeSkin::MIN_WIDTH);
    EXPECT_GE(shortToast->height(), os::ui::skin::NoticeSkin::MIN_HEIGHT);
    for (const auto& toast : {longToast, shortToast}) {
        EXPECT_NEAR(toast->x() + toast->width() / 2, 200, 1);
        EXPECT_NEAR(toast->y() + toast->height() / 2, 460, 1);
    }

    // The parent moves: the skin's next layout follows it.
    parent->setX(0);
    // With its x at 0 the parent has its centre at 100.
    shortToast->skin()->invalidateDisplayList();
    frame();
    EXPECT_NEAR(shortToast->x() + shortToast->width() / 2, 100, 1);

    tap(*shortToast);
    EXPECT_EQ(applicationClicks, 1) << "the toast takes no pointer input";
}

TEST_F(NoticeTest, TheSkinsPartsFollowTheShadowAndRadiusStylesAndEveryStateLooksTheSame)
{
    const auto notice = Notice::show(QStringLiteral("Saved"));
    frame();
    auto* skin = dynamic_cast<os::ui::skin::NoticeSkin*>(notice->skin().get());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->labelDisplay()->styleName().objectPtr(), skin) << "the notice's text styles reach the label";
    EXPECT_EQ(skin->getChildIndex(skin->dropShadow()), 0) << "the shadow below everything";
    EXPECT_TRUE(skin->findPart(QStringLiteral("contentGroup")));

    // An undefined value stands for a style that is not set. The radius of 0 must count as a real
    // value and not as a missing one, and the last row, coming after it, shows that the default
    // returns once the style is undefined again.
    const struct {
        rt::Value shadowVisible;
        rt::Value radius;
        bool shadowShown;
        double expectedRadius;
    } cases[] = {
        {rt::Value(), rt::Value(), false, os::ui::skin::NoticeSkin::DEFAULT_CORNER_RADIUS},
        {rt::Value(true), rt::Value(10), true, 10},
        {rt::Value(false), rt::Value(0), false, 0},
        {rt::Value(true), rt::Value(), true, os::ui::skin::NoticeSkin::DEFAULT_CORNER_RADIUS},
    };
    for (const auto& c : cases) {
        notice->setStyle(QStringLiteral("dropShadowVisible"), c.shadowVisible);
        notice->setStyle(QStringLiteral("cornerRadius"), c.radius);
        skin->invalidateDisplayList();
        frame();
        EXPECT_EQ(skin->dropShadow()->visible(), c.shadowShown);
        EXPECT_EQ(skin->background()->radiusX(), c.expectedRadius);
        EXPECT_EQ(skin->background()->radiusY(), c.expectedRadius);
        EXPECT_EQ(skin->dropShadow()->tlRadius(), c.expectedRadius);
        EXPECT_EQ(skin->dropShadow()->brRadius(), c.expectedRadius);
    }

    // A skin state must neither dim nor hide the toast, so alpha stays 1 and the background
    // visible in all three.
    for (const char* state : {"disabled", "closed", "normal"}) {
        skin->setCurrentState(QString::fromLatin1(state));
        frame();
        EXPECT_EQ(skin->alpha(), 1) << state;
        EXPECT_TRUE(skin->background()->visible()) << state;
    }
}

TEST_F(NoticeTest, OverAWideParentOffTheOriginTheToastIsCentredWithinTheParentsWidthLessForty)
{
    // The centre is (30 + 160, 250 + 100) = (190, 350) and the widest toast 320 - 40 = 280.
    // Placing without the parent's origin would give 160 and 100 instead.
    auto parent = rt::make<tk::UIComponent>();
    parent->setWidth(320);
    parent->setHeight(200);
    parent->setX(30);
    parent->setY(250);
    application->addElement(parent);
    frame();
    const auto toast = Notice::show(
        QStringLiteral("A message long enough to need more than the width of the parent less its margins, twice over"),
        {}, 2000, parent);
    const auto small = Notice::show(QStringLiteral("."), {}, 2000, parent);
    frame();
    EXPECT_LE(toast->width(), 280);
    EXPECT_GE(toast->width(), 270) << "as wide as it may be";
    EXPECT_EQ(small->width(), os::ui::skin::NoticeSkin::MIN_WIDTH);
    EXPECT_GE(small->height(), os::ui::skin::NoticeSkin::MIN_HEIGHT);
    for (const auto& t : {toast, small}) {
        EXPECT_NEAR(t->x() + t->width() / 2, 190, 1);
        EXPECT_NEAR(t->y() + t->height() / 2, 350, 1);
    }
}

TEST_F(NoticeTest, WithoutAnApplicationTheNoticeIsReturnedUnshownAndAnErrorLogged)
{
    // The stage's reference and the fixture's are both dropped, so that show() finds no
    // application.
    stage->removeChild(application);
    application.reset();
    std::shared_ptr<Notice> notice;
    EXPECT_NO_THROW(notice = Notice::show("Lost"));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->parent());
    EXPECT_TRUE(logs.contains("No application to show the notice"));
    // Runs past the time at which a shown toast would be removed. Nothing is expected afterwards:
    // getting through it with an unshown notice is the check.
    clock.advance(Notice::SHORT_DELAY);
}

} // namespace
