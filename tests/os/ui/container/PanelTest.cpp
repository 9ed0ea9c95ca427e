/*
 * Drives a titled panel on a clock that the tests advance by hand, and checks how its two folding
 * flags decide the skin's state, the height, the turn of the title bar and what is shown. The
 * fixture puts one panel around a box 100 high and lays it out, so the tests start unfolded. After
 * a flag changes, a frame gets the skin's transition going; the tests then advance the clock
 * half-way to look at the motion, or past the end to look at the resting state. The remaining
 * tests cover taps, the title and its label alias, the title's position and a change of skin.
 */
#include "os/ui/container/Panel.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/skin/PanelSkin.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/text/Label.h"

#include <cmath>

namespace {

using os::ui::container::Panel;
using os::ui::skin::PanelSkin;

struct PanelTest : uitest::PopUpTest {
    std::shared_ptr<Panel> panel = rt::make<Panel>();

    // The base set-up comes first because the panel is added to the application it provides. Only
    // the width is fixed; the height stays unset so that the panel can follow its content.
    void SetUp() override
    {
        uitest::PopUpTest::SetUp();
        panel->setTitle("Panel");
        panel->setWidth(300);
        panel->addElement(box(300, 100));
        application->addElement(panel);
        frame();
    }
    // Looks the skin up on each call, so it stays right after a skin change. The cast to a
    // reference throws std::bad_cast if the panel wears another kind of skin.
    const PanelSkin& skin() const { return dynamic_cast<const PanelSkin&>(*panel->skin()); }
    // Folding and unfolding animate: runs the clock past their end.
    void settle()
    {
        // The first frame lets the flag changes start the transition, the clock then runs its
        // whole duration, and the last frame lays out the final state.
        frame();
        clock.advance(PanelSkin::TRANSITION_DURATION);
        frame();
    }
    static tk::UIComponentPtr box(double width, double height)
    {
        auto c = rt::make<tk::UIComponent>();
        c->setWidth(width);
        c->setHeight(height);
        return c;
    }
};

TEST_F(PanelTest, MinimizedWinsOverCollapsedOverTheBaseState)
{
    struct Case {
        bool minimized;
        bool collapsed;
        const char* state;
        double height;
    };
    // Covers the four combinations of the flags. Unfolded, the height is the box's 100 plus 33 for
    // the rest of the panel; any fold leaves 32. Each row starts from the state the row before it
    // left.
    for (const Case& c : std::vector<Case>{{false, false, "normal", 133},
                                           {false, true, "collapsed", 32},
                                           {true, false, "minimized", 32},
                                           {true, true, "minimized", 32}}) {
        SCOPED_TRACE(c.state);
        panel->setMinimized(c.minimized);
        panel->setCollapsed(c.collapsed);
        settle();
        EXPECT_EQ(panel->skin()->currentState(), c.state);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(skin().contentGroup()->visible(), !c.minimized && !c.collapsed);
        // Only minimizing hides the title; a collapsed panel still shows it, and its bar stays
        // level.
        EXPECT_EQ(skin().titleDisplay()->visible(), !c.minimized);
        EXPECT_EQ(skin().titleBarGroup()->rotation(), c.minimized ? 90 : 0);
        EXPECT_EQ(skin().contentGroup()->alpha(), 1);
    }
    // Both flags must be cleared first, since either of them would win over the disabled state.
    panel->setMinimized(false);
    panel->setCollapsed(false);
    panel->setEnabled(false);
    frame();
    EXPECT_EQ(panel->skin()->currentState(), "disabled");
}

// Half-way through a fold the panel is between its heights, its content
// still shows while fading and the title bar is part-turned; at the end the
// state's own looks hold and the panel follows its content again.
TEST_F(PanelTest, FoldingAndUnfoldingAnimateOnTheClockAndSettleAtTheEnd)
{
    struct Case {
        bool minimized;
        bool collapsed;
        double height;
        bool contentShown;
        double rotation;
    };
    // Each step starts where the last one ended. The second goes from collapsed to minimized, so
    // the height stays 32 and only the bar turns; the third unfolds and turns back at once.
    const std::vector<Case> steps{{false, true, 32, false, 0},
                                  {true, true, 32, false, 90},
                                  {false, false, 133, true, 0},
                                  {true, false, 32, false, 90}};
    double before = panel->height();
    double rotationBefore = 0;
    for (const Case& c : steps) {
        SCOPED_TRACE(testing::Message() << "collapsed=" << c.collapsed << " minimized=" << c.minimized);
        panel->setMinimized(c.minimized);
        panel->setCollapsed(c.collapsed);
        frame();
        ASSERT_TRUE(panel->skin()->playingTransitionEffect());
        // Half the duration puts the values strictly between start and end. They are read straight
        // after the advance, without another frame.
        clock.advance(PanelSkin::TRANSITION_DURATION / 2);
        const double low = std::min(before, c.height), high = std::max(before, c.height);
        // Strict bounds cannot hold when both heights are equal, as between collapsed and
        // minimized, so the fade is checked only when the height moves.
        if (low != high) {
            EXPECT_GT(panel->height(), low);
            EXPECT_LT(panel->height(), high);
            EXPECT_TRUE(skin().contentGroup()->visible()) << "fading, not gone";
            EXPECT_GT(skin().contentGroup()->alpha(), 0);
            EXPECT_LT(skin().contentGroup()->alpha(), 1);
        }
        // The first step keeps the bar level, so it has no turn to check; the other three go
        // between 0 and 90 degrees.
        if (rotationBefore != c.rotation) {
            EXPECT_GT(skin().titleBarGroup()->rotation(), 0);
            EXPECT_LT(skin().titleBarGroup()->rotation(), 90);
            // It turns at its folded length (the panel's height), inside the
            // panel, showing its icon only.
            EXPECT_LT(skin().titleBarGroup()->getLayoutBoundsWidth(false), panel->height());
            EXPECT_FALSE(skin().titleDisplay()->visible());
        }
        EXPECT_TRUE(skin().contentGroup()->clipAndEnableScrolling()) << "the content stays inside while it runs";
        settle();
        EXPECT_FALSE(panel->skin()->playingTransitionEffect());
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_EQ(skin().contentGroup()->visible(), c.contentShown);
        EXPECT_EQ(skin().contentGroup()->alpha(), 1);
        EXPECT_EQ(skin().titleBarGroup()->rotation(), c.rotation);
        // NaN stands for a height that was not set. A number left here would pin the panel and
        // stop it from following its content.
        EXPECT_TRUE(std::isnan(panel->skin()->explicitHeight())) << "the animation's height is not kept";
        EXPECT_FALSE(skin().contentGroup()->clipAndEnableScrolling());
        EXPECT_EQ(skin().titleDisplay()->visible(), c.rotation == 0);
        // The end of this step is the start of the next, from which the bounds above are taken.
        before = c.height;
        rotationBefore = c.rotation;
    }

    // Unfolded, the panel grows with its content; a change during an
    // animation ends that one first.
    panel->setMinimized(false);
    frame();
    panel->addElement(box(300, 150));
    panel->setCollapsed(true);
    // One frame starts the fold, and with the clock not advanced the next write reverses it while
    // it is still running.
    frame();
    panel->setCollapsed(false);
    frame();
    settle();
    // The new box is 150 high and the old one 100. The result is 150 plus the same 33, so the
    // taller box counts and not their sum.
    EXPECT_EQ(panel->height(), 183);
    EXPECT_TRUE(skin().contentGroup()->visible());
    EXPECT_EQ(skin().contentGroup()->alpha(), 1);
}

TEST_F(PanelTest, ATitleBarTapTogglesCollapsedAnIconTapMinimizedOnly)
{
    // The icon button shows only when there is an icon, so one is needed before it can be tapped.
    panel->setIcon(rt::Value(box(20, 20)));
    frame();
    QStringList heard;
    // Notes the flags as they stand while the event is being heard, which proves the panel has
    // toggled before its listeners run.
    const auto record = rt::Listener::function([&](const rt::EventPtr& e) {
        heard << QStringLiteral("%1 collapsed=%2 minimized=%3")
                     .arg(e->type())
                     .arg(panel->collapsed())
                     .arg(panel->minimized());
    });
    panel->addEventListener(Panel::TITLE_BAR_CLICK, record);
    panel->addEventListener(Panel::ICON_CLICK, record);
    // The flags are the skin's business: the panel toggles either way.
    ASSERT_FALSE(panel->collapsible());
    ASSERT_FALSE(panel->minimizable());

    const auto& title = *skin().titleDisplay();
    tap(title);
    EXPECT_EQ(heard, QStringList{"titleBarClick collapsed=1 minimized=0"});
    heard.clear();
    tap(*skin().iconButton());
    EXPECT_EQ(heard, QStringList{"iconClick collapsed=1 minimized=1"}) << "the title bar holding it sees nothing";
    heard.clear();
    // The second tap takes back only the minimizing. The collapse from the title tap is still
    // there underneath and becomes the state again.
    tap(*skin().iconButton());
    EXPECT_EQ(heard, QStringList{"iconClick collapsed=1 minimized=0"});
    frame();
    EXPECT_EQ(panel->skin()->currentState(), "collapsed");
}

TEST_F(PanelTest, LabelIsTheTitle)
{
    uitest::EventLog events(*panel, {"propertyChange"});
    panel->setLabel("Renamed");
    EXPECT_EQ(panel->title(), "Renamed");
    panel->setLabel("Renamed");
    panel->setTitle("Again");
    EXPECT_EQ(panel->label(), "Again");
    frame();
    EXPECT_EQ(skin().titleDisplay()->text(), "Again");
    // The first write through the label announces title and label, the repeated value announces
    // nothing, and a write to the title announces the title alone.
    EXPECT_EQ(events.lines, (QStringList{"propertyChange:title", "propertyChange:label", "propertyChange:title"}));
}

TEST_F(PanelTest, TheTitleStartsAfterTheIconPlusTheIndent)
{
    struct Case {
        bool icon;
        double indent;
        double left;
    };
    // The title starts at 8. An icon moves it by 32 to 40, and the indent is added in either case:
    // 40 + 12 = 52 and 8 + 5 = 13.
    for (const Case& c : std::vector<Case>{{false, 0, 8}, {true, 0, 40}, {true, 12, 52}, {false, 5, 13}}) {
        SCOPED_TRACE(c.left);
        // An undefined value takes the icon away again. Each case sets both icon and indent, so
        // nothing carries over from the one before.
        panel->setIcon(c.icon ? rt::Value(box(20, 20)) : rt::Value());
        panel->setStyle("titleBarIndent", c.indent);
        frame();
        EXPECT_EQ(skin().titleDisplay()->x(), c.left);
        EXPECT_EQ(skin().iconButton()->visible(), c.icon);
    }
}

TEST_F(PanelTest, APanelWithoutThoseSkinPartsStopsListeningToTheOldOnes)
{
    // Held by its own pointer, so the old title bar outlives the skin it belonged to and can still
    // send an event.
    const tk::GroupPtr oldTitleBar = skin().titleBarGroup();
    panel->setStyle("skinClass", tk::SkinnableContainerSkin::staticClass().value());
    frame();
    // Sent straight to the old part, which is no longer on screen and could not be reached by a
    // tap.
    oldTitleBar->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(panel->collapsed()) << "the listener went with the part";
    panel->setCollapsed(true);
    EXPECT_TRUE(panel->collapsed()) << "the flags still change by code";
}

} // namespace
