#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/display/StageRoot.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorApplication.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

struct NavigatorApplicationTest : ::testing::Test {
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();

    void SetUp() override { stage->setStageSize(360, 640); }
    void show(const std::shared_ptr<Application>& application)
    {
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        stage->addChild(application);
        clock.advance(rt::Loop::FRAME_INTERVAL);
    }
};

TEST_F(NavigatorApplicationTest, TheSkinsNavigatorFillsTheApplicationAndOpensItsFirstView)
{
    const auto application = rt::make<ViewNavigatorApplication>();
    application->setFirstView(View::staticClass().value());
    show(application);

    const auto navigator = application->navigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->id(), ViewNavigatorApplication::NAVIGATOR);
    EXPECT_EQ(navigator->width(), 360);
    EXPECT_EQ(navigator->height(), 640);
    ASSERT_NE(navigator->activeView(), nullptr) << "the application's first view, handed to its navigator";

    // A navigator moved aside keeps its place through the next layouts.
    navigator->setX(280);
    stage->setStageSize(400, 640);
    clock.advance(rt::Loop::FRAME_INTERVAL);
    EXPECT_EQ(navigator->x(), 280);
    EXPECT_EQ(navigator->width(), 400);
}

TEST_F(NavigatorApplicationTest, TheTabbedApplicationShowsOnlyTheSelectedNavigator)
{
    const auto application = rt::make<TabbedViewNavigatorApplication>();
    const auto navigator = [] { return std::static_pointer_cast<ViewNavigatorBase>(rt::make<ViewNavigator>()); };
    const auto a = navigator(), b = navigator(), c = navigator();
    EXPECT_EQ(application->selectedIndex(), -1);
    EXPECT_EQ(application->selectedNavigator(), nullptr);

    application->setNavigators({a, b});
    show(application);
    EXPECT_EQ(application->selectedNavigator(), a);
    EXPECT_EQ(application->numElements(), 2);
    EXPECT_EQ(a->width(), 360) << "each navigator fills the application";
    application->setSelectedIndex(1);
    application->setSelectedIndex(5);
    EXPECT_EQ(application->selectedNavigator(), b);
    EXPECT_TRUE(b->visible() && b->isActive());
    EXPECT_FALSE(a->visible() || a->isActive());

    // Replaced: what the list holds is read back; a selection past its end falls back to the first.
    application->setNavigators({application->navigators()[0], application->navigators()[1], c});
    EXPECT_EQ(application->navigators(), (std::vector<ViewNavigatorBasePtr>{a, b, c}));
    EXPECT_EQ(application->selectedNavigator(), b);
    application->setNavigators({c});
    EXPECT_EQ(application->selectedNavigator(), c);
    EXPECT_EQ(application->numElements(), 1);
    application->setNavigators({});
    EXPECT_EQ(application->selectedIndex(), -1);
}

TEST_F(NavigatorApplicationTest, TheSoftKeyboardRectangleComesFromTheStageOrIsTheLastKnown)
{
    const auto application = rt::make<ViewNavigatorApplication>();
    EXPECT_TRUE(application->softKeyboardRect().isEmpty()) << "no keyboard reports off a device";
    show(application);
    EXPECT_TRUE(application->softKeyboardRect().isEmpty());
    stage->setSoftKeyboardRect(QRectF(0, 400, 360, 240));
    EXPECT_EQ(application->softKeyboardRect(), QRectF(0, 400, 360, 240));
    stage->removeChild(application);
    stage->setSoftKeyboardRect(QRectF());
    EXPECT_EQ(application->softKeyboardRect(), QRectF(0, 400, 360, 240));
}

} // namespace
