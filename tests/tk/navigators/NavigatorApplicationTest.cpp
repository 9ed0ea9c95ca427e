/*
 * Shows navigator applications on a 360 by 640 stage and checks their layout, their selection and
 * the soft keyboard rectangle. A test sets up the application, shows it, and lets a frame pass so
 * that layout has run before sizes are read. In the tabbed application the list of navigators, the
 * selected index and the tab bar must agree, whether the change comes from code or from a tap.
 */
#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/QStringPrinter.h"
#include "tk/controls/Button.h"
#include "tk/controls/TabBar.h"
#include "tk/display/StageRoot.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorApplication.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// Puts an application on a stage of known size under a clock that the test moves itself, so layout
// happens when show or a test advances it by a frame.
struct NavigatorApplicationTest : ::testing::Test {
    rt::TestClock clock;
    StageRootPtr stage = rt::make<StageRoot>();

    void SetUp() override { stage->setStageSize(360, 640); }
    void show(const std::shared_ptr<Application>& application)
    {
        // Both sizes are relative, so the application takes the stage's 360 by 640 and follows a
        // later change of the stage's size.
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
    // A new stage size forces another layout, which must change the navigator's width while
    // leaving its x alone.
    stage->setStageSize(400, 640);
    clock.advance(rt::Loop::FRAME_INTERVAL);
    EXPECT_EQ(navigator->x(), 280);
    EXPECT_EQ(navigator->width(), 400);
}

TEST_F(NavigatorApplicationTest, TheTabbedApplicationShowsOnlyTheSelectedNavigator)
{
    const auto application = rt::make<TabbedViewNavigatorApplication>();
    // Cast to the base type, because setNavigators takes a list of base pointers and the results
    // are compared with such pointers.
    const auto navigator = [] { return std::static_pointer_cast<ViewNavigatorBase>(rt::make<ViewNavigator>()); };
    const auto a = navigator(), b = navigator(), c = navigator();
    // With no navigators the index is -1 and the selected navigator is null.
    EXPECT_EQ(application->selectedIndex(), -1);
    EXPECT_EQ(application->selectedNavigator(), nullptr);

    // No index has been set, yet the first navigator of the list becomes the selected one.
    application->setNavigators({a, b});
    show(application);
    EXPECT_EQ(application->selectedNavigator(), a);
    EXPECT_EQ(application->numElements(), 2);
    EXPECT_EQ(a->width(), 360) << "each navigator fills the application";
    application->setSelectedIndex(1);
    // The last valid index is 1, so 5 is ignored: it is neither clamped nor does it clear the
    // selection.
    application->setSelectedIndex(5);
    EXPECT_EQ(application->selectedNavigator(), b);
    // Visible and active change together, so the navigator that is left must lose both.
    EXPECT_TRUE(b->visible() && b->isActive());
    EXPECT_FALSE(a->visible() || a->isActive());

    // Replaced: what the list holds is read back; a selection past its end falls back to the first.
    application->setNavigators({application->navigators()[0], application->navigators()[1], c});
    EXPECT_EQ(application->navigators(), (std::vector<ViewNavigatorBasePtr>{a, b, c}));
    EXPECT_EQ(application->selectedNavigator(), b);
    // Index 1 is past the end of a list of one, so the selection goes to index 0.
    application->setNavigators({c});
    EXPECT_EQ(application->selectedNavigator(), c);
    EXPECT_EQ(application->numElements(), 1);
    application->setNavigators({});
    EXPECT_EQ(application->selectedIndex(), -1);
}

TEST_F(NavigatorApplicationTest, TheTabbedApplicationsTabBarCaptionsTheNavigatorsAndSelectsThem)
{
    const auto application = rt::make<TabbedViewNavigatorApplication>();
    const auto navigator = [](const char* label) {
        auto made = rt::make<ViewNavigator>();
        made->setLabel(QString::fromUtf8(label));
        return std::static_pointer_cast<ViewNavigatorBase>(made);
    };
    const auto news = navigator("新闻"), radio = navigator("电台");
    application->setNavigators({news, radio});
    show(application);

    const auto bar = application->tabBar();
    ASSERT_NE(bar, nullptr) << "the standard skin has a tab bar";
    EXPECT_EQ(bar->labels(), (QStringList{"新闻", "电台"}));
    EXPECT_EQ(bar->selectedIndex(), 0);
    // The bar's place is taken from its own height, so the test holds for any height the skin
    // gives it.
    EXPECT_EQ(bar->y() + bar->height(), 640) << "along the bottom";
    EXPECT_EQ(news->height(), bar->y()) << "the navigators fill what is above it";
    // Two tabs share the 360 of the stage: 360 / 2 = 180.
    EXPECT_EQ(bar->getTabAt(1)->width(), 180) << "tabs of equal width";

    QStringList changes;
    bar->addEventListener(TabBar::CHANGE, rt::Listener::function([&changes](const rt::EventPtr& e) {
                              const auto change = std::static_pointer_cast<IndexChangeEvent>(e);
                              changes << QString::number(change->oldIndex) + u'>' + QString::number(change->newIndex);
                          }));
    // Presses and releases at the middle of the tab in stage coordinates, so the choice goes
    // through the stage's mouse handling like a user's. The tab is fetched anew for each tap.
    const auto tapTab = [&](int index) {
        const auto tab = bar->getTabAt(index);
        const QPointF centre = tab->localToGlobal(QPointF(tab->width() / 2, tab->height() / 2));
        stage->mouseDown(centre.x(), centre.y());
        stage->mouseUp(centre.x(), centre.y());
    };
    tapTab(1);
    EXPECT_EQ(application->selectedNavigator(), radio) << "a tab chosen selects its navigator";
    tapTab(1);
    // Two taps leave one entry, from the first of them.
    EXPECT_EQ(changes, QStringList{"0>1"}) << "the selected tab, chosen again, changes nothing";

    application->setSelectedIndex(0);
    EXPECT_EQ(bar->selectedIndex(), 0) << "a selection from code shows on the bar";
    // CHANGE stands for a user's choice only. The count is still the 1 left by the first tap.
    EXPECT_EQ(changes.size(), 1) << "and raises no change";

    // A new list: its labels, the selection kept while it still names a tab.
    application->setSelectedIndex(1);
    // The selection is kept by position, not by navigator: index 1 named 电台 before and names 直播
    // now, while 电台 has moved to index 0.
    application->setNavigators({radio, navigator("直播"), news});
    EXPECT_EQ(bar->labels(), (QStringList{"电台", "直播", "新闻"}));
    EXPECT_EQ(bar->selectedIndex(), 1);
    application->setNavigators({});
    EXPECT_TRUE(bar->labels().isEmpty());
    EXPECT_EQ(bar->selectedIndex(), -1);
}

TEST_F(NavigatorApplicationTest, TheSoftKeyboardRectangleComesFromTheStageOrIsTheLastKnown)
{
    const auto application = rt::make<ViewNavigatorApplication>();
    EXPECT_TRUE(application->softKeyboardRect().isEmpty()) << "no keyboard reports off a device";
    show(application);
    EXPECT_TRUE(application->softKeyboardRect().isEmpty());
    stage->setSoftKeyboardRect(QRectF(0, 400, 360, 240));
    EXPECT_EQ(application->softKeyboardRect(), QRectF(0, 400, 360, 240));
    // Taken off the stage before the keyboard rectangle is cleared. While it is on the stage the
    // application answers with the stage's rectangle; off it, it keeps the last one, 240 high.
    stage->removeChild(application);
    stage->setSoftKeyboardRect(QRectF());
    EXPECT_EQ(application->softKeyboardRect(), QRectF(0, 400, 360, 240));
}

} // namespace
