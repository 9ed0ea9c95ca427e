/*
 * Pushes, pops and replaces views on a navigator and checks which view is active, what is on the
 * display list and in which order events come. Operations only change the stack; the next frame
 * commits them, makes the view that ended on top, and runs a transition between old and new. Most
 * tests use a transition without an effect, so one frame completes the change, while the slide
 * test moves the clock through a real one. Views come from factories that number their instances,
 * so a name tells a rebuilt view from a kept one.
 */
#include "tk/QStringPrinter.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/controls/ActionBar.h"
#include "tk/containers/Group.h"
#include "tk/text/Label.h"
#include "tk/transitions/SlideViewTransition.h"
#include "tk/display/StageRoot.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A transition that animates nothing, not even the bar.
class InstantTransition : public ViewTransitionBase {
    RT_OBJECT
protected:
    // The base class makes an effect for the bar; null here leaves the transition with nothing to
    // play, so it can end in the frame that starts it.
    EffectPtr createActionBarEffect() override { return nullptr; }
};

} // namespace

// Stands outside the unnamed namespace, which is closed above and opened again below; the class
// can still be named here, as it is in the same file.
RT_DEFINE_CLASS(InstantTransition, "tk.test::InstantTransition", b)
{
    b.base<ViewTransitionBase>();
}

namespace {

// Holds one navigator on a stage, with a log shared by the navigator and the views. The log gives
// the order of activations and completions across objects, so tests clear it just before the step
// they look at.
class NavigatorTest : public ::testing::Test {
public:
    rt::TestClock clock;
    // The skins must settle: a layout that keeps invalidating itself is logged.
    rt::LogCapture logs{rt::LogLevel::Warn};
    StageRootPtr stage = rt::make<StageRoot>();
    ViewNavigatorPtr navigator = rt::make<ViewNavigator>();
    std::shared_ptr<InstantTransition> instant = rt::make<InstantTransition>();
    QStringList log;
    // Instances made so far by class name. A missing name starts at 0, so the first instance of
    // "A" is "A1".
    QHash<QString, int> made;

    // Also called by hand when a test has replaced the navigator, since the transitions and the
    // listener belong to the navigator object and not to the fixture.
    void SetUp() override
    {
        stage->setStageSize(360, 640);
        navigator->setPercentWidth(100);
        navigator->setPercentHeight(100);
        // Set for both directions, so that neither a push nor a pop needs time on the clock to
        // complete.
        navigator->setDefaultPushTransition(instant);
        navigator->setDefaultPopTransition(instant);
        navigator->addEventListener(ViewNavigator::VIEW_CHANGE_COMPLETE,
                                    rt::Listener::function([this](const rt::EventPtr&) { log.append("complete"); }));
    }

    // Checked after each test, so a skin whose layout keeps invalidating itself fails a test that
    // is about something else.
    void TearDown() override { EXPECT_FALSE(logs.contains("did not settle")); }

    // Views set or pushed before this call are made by the frame it runs.
    void show()
    {
        stage->addChild(navigator);
        frame();
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }

    // A view class as a factory: each instance is named after the class and
    // a count, and logs its activation changes.
    rt::Value viewClass(const QString& name, const QString& policy = View::AUTO)
    {
        // Name and policy are captured by value, because the navigator calls the factory at a
        // later commit, when viewClass has returned.
        return rt::Value(rt::Function::of([this, name, policy](const rt::ValueList&) -> rt::Value {
            auto view = rt::make<View>();
            view->setName(name + QString::number(++made[name]));
            view->setDestructionPolicy(policy);
            // The listener holds the view as a plain pointer. A shared one would let the view's
            // own listener own the view, and a dropped view might never be freed.
            for (const QString& type : {View::VIEW_ACTIVATE, View::VIEW_DEACTIVATE})
                view->addEventListener(type, rt::Listener::function([this, v = view.get()](const rt::EventPtr& e) {
                                           log.append(v->name() + QLatin1Char(' ') + e->type());
                                       }));
            return view;
        }));
    }

    QString activeName() const
    {
        const auto view = navigator->activeView();
        return view ? view->name() : QStringLiteral("none");
    }
    // The names of the views on the display list, in order.
    QStringList shownViews() const
    {
        QStringList names;
        // Reads what the navigator displays, not its stack: a covered view can be on the stack
        // without being listed here.
        for (const auto& element : navigator->content())
            names.append(element->displayObject()->name());
        return names;
    }
};

TEST_F(NavigatorTest, PushAndPopRaiseTheEventsInOrderAndCarryDataBackToARebuiltView)
{
    navigator->setFirstView(viewClass("A"));
    navigator->setFirstViewData("first");
    show();
    EXPECT_EQ(log, (QStringList{"A1 viewActivate", "complete"}));
    EXPECT_EQ(navigator->activeView()->data().toString(), "first");
    EXPECT_EQ(navigator->activeView()->navigator(), navigator);

    // The view's own change of its data is read back before B covers it.
    navigator->activeView()->setData("edited");
    log.clear();
    navigator->pushView(viewClass("B"), "for B");
    // pushView has only changed the stack so far; A is still active and has heard nothing.
    EXPECT_TRUE(log.isEmpty()) << "nothing changes before the next commit";
    frame();
    EXPECT_EQ(log, (QStringList{"A1 viewDeactivate", "B1 viewActivate", "complete"}));
    EXPECT_EQ(navigator->activeView()->data().toString(), "for B");
    EXPECT_EQ(shownViews(), QStringList{"B1"});
    // Index 0 is the bottom of the stack, the entry of the covered A.
    const ViewDescriptorPtr bottom = navigator->navigationStack()->getViewAt(0);
    EXPECT_EQ(bottom->data.toString(), "edited");
    EXPECT_FALSE(bottom->instance) << "a view of policy auto is dropped once covered";

    log.clear();
    navigator->popView();
    frame();
    // A2, not A1: the descriptor kept the factory and the data but no instance, so the pop builds
    // the view again and hands it "edited".
    EXPECT_EQ(log, (QStringList{"B1 viewDeactivate", "A2 viewActivate", "complete"}));
    EXPECT_EQ(navigator->activeView()->data().toString(), "edited");
    EXPECT_EQ(shownViews(), QStringList{"A2"});
    EXPECT_EQ(navigator->length(), 1);
}

TEST_F(NavigatorTest, AViewThatIsNeverDestroyedComesBackAsTheSameInstance)
{
    navigator->setFirstView(viewClass("A", View::NEVER));
    show();
    const ViewPtr first = navigator->activeView();
    navigator->pushView(viewClass("B"));
    frame();
    // The descriptor keeps the instance alive under this policy, so the pop has no need of the
    // factory.
    EXPECT_EQ(navigator->navigationStack()->getViewAt(0)->instance, first);
    EXPECT_FALSE(first->parent()) << "kept, but off the display list";

    log.clear();
    navigator->popView();
    frame();
    EXPECT_EQ(navigator->activeView(), first);
    // Still A1: the count did not go up, so no second instance was made.
    EXPECT_EQ(log, (QStringList{"B1 viewDeactivate", "A1 viewActivate", "complete"}));
}

TEST_F(NavigatorTest, StackOperationsLeaveTheExpectedTopView)
{
    struct Case {
        const char* name;
        // Takes the fixture as an argument, because the table's lambdas capture nothing and the
        // navigator is a new one for each case.
        std::function<void(NavigatorTest&)> op;
        const char* active;
        int length;
    };
    const std::vector<Case> cases = {
        {"pop", [](NavigatorTest& t) { t.navigator->popView(); }, "B1", 2},
        {"replace", [](NavigatorTest& t) { t.navigator->replaceView(t.viewClass("D")); }, "D1", 3},
        {"popAll", [](NavigatorTest& t) { t.navigator->popAll(); }, "none", 0},
        // A was stacked in the same commit as B and C: it is made only now.
        {"popToFirst", [](NavigatorTest& t) { t.navigator->popToFirstView(); }, "A1", 1},
        // Several operations before a commit make one change, to the final top.
        {"push then pop",
         [](NavigatorTest& t) {
             t.navigator->pushView(t.viewClass("D"));
             t.navigator->popView();
         },
         "C1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        // A fresh navigator for each case, after the old one has left the stage. SetUp then wires
        // the new one, and clearing the counts makes names start at 1 again.
        navigator = rt::make<ViewNavigator>();
        SetUp();
        made.clear();
        show();
        // Three pushes before one frame: only C, the final top, becomes a view. That is why
        // popping C later gives "B1", a first instance made at that moment.
        for (const char* name : {"A", "B", "C"})
            navigator->pushView(viewClass(name));
        frame();
        ASSERT_EQ(activeName(), "C1");
        log.clear();
        c.op(*this);
        frame();
        EXPECT_EQ(activeName(), QString::fromLatin1(c.active));
        EXPECT_EQ(navigator->length(), c.length);
        // However long the stack, one view is displayed, and none once the stack is empty.
        EXPECT_EQ(shownViews().size(), c.length ? 1 : 0);
        // Pushing D and popping it before the commit leaves C on top, so there is no change to
        // complete. Emptying the stack does count as one.
        EXPECT_EQ(log.count("complete"), QStringLiteral("push then pop") == c.name ? 0 : 1);
    }
}

TEST_F(NavigatorTest, ATransitionWithoutAnEffectCompletesAtOnce)
{
    navigator->setFirstView(viewClass("A"));
    show();
    QStringList transitionLog;
    for (const QString& type : {ViewTransitionBase::TRANSITION_START, ViewTransitionBase::TRANSITION_END})
        instant->addEventListener(type, rt::Listener::function([&](const rt::EventPtr& e) {
                                      // The active view is logged with the event to show that B
                                      // already counts as active when the transition starts.
                                      transitionLog.append(e->type() + QLatin1Char(' ') + activeName());
                                  }));
    // Drops the events from showing A, while transitionLog begins only after that change.
    log.clear();
    navigator->pushView(viewClass("B"));
    frame();
    EXPECT_EQ(transitionLog, (QStringList{"transitionStart B1", "transitionEnd B1"}));
    EXPECT_EQ(log, (QStringList{"A1 viewDeactivate", "B1 viewActivate", "complete"}));
    EXPECT_FALSE(navigator->isTransitionPlaying());
}

TEST_F(NavigatorTest, ASlideCompletesTheChangeWhenItEndsOnTheClock)
{
    navigator->setFirstView(viewClass("A"));
    show();
    auto slide = rt::make<SlideViewTransition>();
    slide->setDuration(300);
    log.clear();
    // The transition given here replaces the navigator's default one for this push only.
    navigator->pushView(viewClass("B"), {}, {}, slide);
    frame();
    // The first frame commits the push and starts the slide; after the second it is part of the
    // way along.
    frame();
    EXPECT_TRUE(navigator->isTransitionPlaying());
    // activeView already answers B, but its viewActivate and the completion wait until the slide
    // has ended.
    EXPECT_EQ(log, QStringList{"A1 viewDeactivate"});
    EXPECT_EQ(shownViews().size(), 2) << "both views show while they slide";
    const ViewPtr b = navigator->activeView();
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(b->x(), 360);

    // A push asked during the slide waits for its end.
    navigator->pushView(viewClass("C"));
    // Longer than the 300 of the slide, so it ends within this step.
    clock.advance(320);
    // Only the first three entries are compared, since the waiting push of C may already have
    // added its own.
    EXPECT_EQ(log.mid(0, 3), (QStringList{"A1 viewDeactivate", "B1 viewActivate", "complete"}));
    frame();
    EXPECT_EQ(activeName(), "C1");
    // The test's own pointer keeps B at hand after C has covered it.
    EXPECT_EQ(b->x(), 0) << "the slide puts the views back in place";
}

TEST_F(NavigatorTest, TheActionBarShowsTheActiveViewsPartsOrTheNavigatorsOwn)
{
    navigator->setTitle("Navigator");
    navigator->setFirstView(viewClass("A"));
    show();
    const ActionBarPtr bar = navigator->actionBar();
    ASSERT_TRUE(bar);
    // The view has no title yet, so the navigator's own is shown.
    EXPECT_EQ(bar->title(), "Navigator");
    EXPECT_EQ(bar->skin()->currentState(), "title");

    const ViewPtr a = navigator->activeView();
    a->setTitle("A");
    auto action = rt::make<Label>();
    a->setActionContent({action});
    frame();
    EXPECT_EQ(bar->title(), "A");
    // The skin's state follows from which parts are filled: a title alone gives "title", and the
    // action content adds the action.
    EXPECT_EQ(bar->skin()->currentState(), "titleWithAction");
    EXPECT_EQ(action->parent(), bar->partAs<Group>("actionGroup").get());

    // Takes effect without a frame. The bar also leaves the layout, as a bar that was only
    // invisible would still take up its space.
    a->setActionBarVisible(false);
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(bar->includeInLayout());
}

TEST_F(NavigatorTest, AnInactiveNavigatorChangesNoViewUntilActiveAgain)
{
    navigator->setFirstView(viewClass("A"));
    show();
    log.clear();
    navigator->setActive(false);
    // The push is kept on the stack while the navigator is inactive, and A is told of its
    // deactivation because the navigator itself went inactive.
    navigator->pushView(viewClass("B"));
    frame();
    EXPECT_EQ(log, QStringList{"A1 viewDeactivate"});
    navigator->setActive(true);
    frame();
    // A is not activated again in between: the waiting push is committed first, so B is the view
    // that becomes active.
    EXPECT_EQ(log, (QStringList{"A1 viewDeactivate", "B1 viewActivate", "complete"}));
}

} // namespace
