// The framework's navigator: entries and their reuse, plain components in a
// view of their own, closing one view or all of them under the close guard,
// the first view and the silent transition, the view manager's navigator
// branch, and that views, entries and the navigator are freed.

#include "os/ui/mvc/Navigator.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/SignInDouble.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/transition/VoidTransition.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/transitions/SlideViewTransition.h"

namespace {

using os::ui::mvc::Navigator;
using os::ui::mvc::ViewManager;
using os::ui::mvc::view::View;
using os::ui::navigation::Navigation;

std::shared_ptr<View> labelled(const char* label)
{
    auto view = rt::make<View>();
    view->setLabel(QString::fromUtf8(label));
    return view;
}

struct NavigatorTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<Navigator> navigator = rt::make<Navigator>();

    void SetUp() override
    {
        UiTest::SetUp();
        stage->setStageSize(360, 640);
        navigator->setWidth(360);
        navigator->setHeight(640);
        stage->addChild(navigator);
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    // Until every transition under way has played.
    void settle() { clock.advance(1000); }
    std::shared_ptr<rt::IList> entries() const { return navigator->dataProvider().as<rt::IList>(); }
    QStringList labels() const
    {
        QStringList labels;
        for (int i = 0; i < entries()->length(); ++i)
            labels << entries()->getItemAt(i).as<Navigation>()->label();
        return labels;
    }
    rt::Value open(const std::shared_ptr<tk::UIComponent>& view, const rt::Value& context = rt::Value::null())
    {
        return navigator->openView(rt::toValue(view), rt::Value::null(), context);
    }
};

// Counts the "close" events a view hears, keeping the entry the last one
// carried as data; `again` closes it again from inside.
struct CloseCount {
    int heard = 0;
    rt::Value entry;
    CloseCount(View& view, bool again = false)
    {
        view.addEventListener(ViewManager::CLOSE, rt::Listener::function([this, &view, again](const rt::EventPtr& e) {
                                  ++heard;
                                  entry = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data();
                                  if (again)
                                      view.close();
                              }));
    }
};

TEST_F(NavigatorTest, OpeningMakesAnEntryPerViewAndAKeyReusesIt)
{
    const auto a = labelled("甲");
    QStringList heard;
    a->addEventListener(ViewManager::OPEN, rt::Listener::function([&](const rt::EventPtr& e) {
                            const auto open = std::static_pointer_cast<os::kernel::event::ActionEvent>(e);
                            heard << open->type() + u':' + open->context().as<Navigation>()->label();
                        }));
    auto keyed = rt::make<Navigation>();
    keyed->setKey(QStringLiteral("news"));
    EXPECT_EQ(open(a, rt::toValue(keyed)).as<View>(), a);
    frame();
    EXPECT_EQ(heard, QStringList{"open:甲"});
    // The entry names the view and the navigator and takes the view's label;
    // the view's navigation is the entry, its owner the navigator.
    EXPECT_EQ(keyed->view().as<View>(), a);
    EXPECT_EQ(keyed->target().as<Navigator>(), navigator);
    EXPECT_EQ(std::dynamic_pointer_cast<Navigation>(a->navigation()), keyed);
    EXPECT_EQ(a->owner(), navigator.get());
    EXPECT_EQ(a->destructionPolicy(), tk::View::NEVER);
    EXPECT_EQ(navigator->selectedView().as<View>(), a);
    EXPECT_EQ(navigator->selectedItem().as<Navigation>(), keyed);

    // Another view under the same key: the entry and its view are reused.
    const auto other = labelled("乙");
    const rt::Value reused = open(other, rt::Value(rt::PlainObject::create({{"key", QStringLiteral("news")}})));
    EXPECT_EQ(reused.as<View>(), a);
    EXPECT_EQ(labels(), QStringList{"甲"});

    // A plain context becomes the view's context and the context of a new entry.
    const auto b = labelled("乙");
    open(b, rt::Value(QStringLiteral("ctx")));
    frame();
    EXPECT_EQ(labels(), (QStringList{"甲", "乙"}));
    EXPECT_EQ(b->context().toString(), QStringLiteral("ctx"));
    EXPECT_EQ(b->navigation()->context().toString(), QStringLiteral("ctx"));
    EXPECT_EQ(navigator->selectedIndex(), 1);
    EXPECT_EQ(navigator->getViewIndex(rt::toValue(a)), 0);
    EXPECT_EQ(navigator->getViewIndex(rt::Value(7)), 7);

    // Opening a stacked view again brings it to the top; the list is unchanged.
    open(a);
    settle();
    EXPECT_EQ(navigator->activeView(), a);
    EXPECT_EQ(navigator->length(), 2);
    EXPECT_EQ(labels(), (QStringList{"甲", "乙"}));
}

TEST_F(NavigatorTest, APlainComponentIsShownInOneViewMadeForItOnce)
{
    const auto group = rt::make<tk::Group>();
    EXPECT_EQ(open(group).as<tk::Group>(), group);
    frame();
    const auto wrapper = navigator->selectedView().as<tk::View>();
    ASSERT_TRUE(wrapper);
    EXPECT_NE(wrapper.get(), static_cast<tk::UIComponent*>(group.get()));
    EXPECT_EQ(wrapper->getElementAt(0), group);
    EXPECT_EQ(group->percentWidth(), 100);
    EXPECT_EQ(wrapper->destructionPolicy(), tk::View::NEVER);
    EXPECT_EQ(navigator->getViewIndex(rt::toValue(group)), 0);

    open(labelled("甲"));
    settle();
    open(group);
    settle();
    EXPECT_EQ(navigator->selectedView().as<tk::View>(), wrapper);
    EXPECT_EQ(navigator->numViews(), 2);
}

TEST_F(NavigatorTest, ViewsNamedByClassFollowTheRegisteredComponentRule)
{
    for (const char* name : {"no.such.View", "os.ui.mvc.model.Metamodel"}) {
        rt::LogCapture log;
        EXPECT_TRUE(navigator->openView(rt::Value(QString::fromLatin1(name))).isNullish()) << name;
        EXPECT_TRUE(log.contains(QString::fromLatin1(name))) << name;
    }
    EXPECT_EQ(navigator->numViews(), 0);
    EXPECT_EQ(navigator->length(), 0);

    EXPECT_TRUE(navigator->openView(rt::Value(QStringLiteral("os.ui.mvc.view.View"))).is<View>());
    EXPECT_EQ(navigator->numViews(), 1);
}

TEST_F(NavigatorTest, ClosingTheTopViewAndAnotherOne)
{
    const auto a = labelled("甲");
    const auto b = labelled("乙");
    const auto c = labelled("丙");
    for (const auto& view : {a, b, c})
        open(view);
    settle();
    CloseCount closedA(*a);
    CloseCount closedC(*c, true);

    // The top view is popped and its entry stays; a "close" listener that
    // closes again is not heard twice. The close carries a new entry naming
    // the view, the navigator and the transition.
    const auto slide = rt::make<tk::SlideViewTransition>();
    navigator->closeView(rt::Value::null(), rt::toValue(slide));
    settle();
    EXPECT_EQ(closedC.heard, 1);
    const auto closing = closedC.entry.as<Navigation>();
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->view().as<View>(), c);
    EXPECT_EQ(closing->target().as<Navigator>(), navigator);
    EXPECT_EQ(closing->transition().as<tk::SlideViewTransition>(), slide);
    EXPECT_EQ(navigator->activeView(), b);
    EXPECT_EQ(labels(), (QStringList{"甲", "乙", "丙"}));
    EXPECT_EQ(c->parent(), nullptr);

    // A covered view is cut out of the stack; the top stays; a view named leaves the list.
    navigator->closeView(rt::toValue(a));
    settle();
    EXPECT_EQ(closedA.heard, 1);
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_EQ(navigator->activeView(), b);
    EXPECT_EQ(labels(), (QStringList{"乙", "丙"}));

    // Through the view manager: the view's owner is the navigator.
    CloseCount closedB(*b);
    os::ui::Surface::viewManager()->close(rt::toValue(b));
    settle();
    EXPECT_EQ(closedB.heard, 1);
    EXPECT_EQ(navigator->length(), 0);
    EXPECT_EQ(navigator->activeView(), nullptr);
    EXPECT_EQ(labels(), QStringList{"丙"});
}

// A covered view closed in the frame that opens another one on top (a
// sign-in screen closed as the screen after it opens) is the only one to go:
// the views above it stay stacked, the new one shows, and popping it shows
// the one beneath again.
TEST_F(NavigatorTest, ACoveredViewClosedWhileAnOpenIsPendingTakesOnlyItselfOff)
{
    const auto home = labelled("甲");
    const auto signIn = labelled("乙");
    const auto ticket = labelled("丙");
    for (const auto& view : {home, signIn, ticket})
        open(view);
    settle();
    CloseCount closedTicket(*ticket);

    const auto next = labelled("丁");
    open(next);
    navigator->closeView(rt::toValue(signIn));
    settle();
    EXPECT_EQ(closedTicket.heard, 0);
    EXPECT_EQ(navigator->length(), 3);
    EXPECT_EQ(navigator->activeView(), next);
    EXPECT_EQ(labels(), (QStringList{"甲", "丙", "丁"}));
    EXPECT_EQ(signIn->parent(), nullptr);

    navigator->closeView();
    settle();
    EXPECT_EQ(navigator->activeView(), ticket);
    EXPECT_EQ(closedTicket.heard, 0);
}

TEST_F(NavigatorTest, CloseAllAndCloseOthers)
{
    const auto a = labelled("甲");
    const auto b = labelled("乙");
    const auto c = labelled("丙");
    for (const auto& view : {a, b, c})
        open(view);
    settle();
    CloseCount closedA(*a, true);
    CloseCount closedB(*b);
    CloseCount closedC(*c);

    // Every view but the top one closes; only the top's entry stays.
    navigator->closeOthers();
    settle();
    EXPECT_EQ(closedA.heard, 1);
    EXPECT_EQ(closedB.heard, 1);
    EXPECT_EQ(closedC.heard, 0);
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_EQ(navigator->activeView(), c);
    EXPECT_EQ(labels(), QStringList{"丙"});

    open(a);
    open(b);
    settle();
    navigator->closeAll();
    settle();
    EXPECT_EQ(closedA.heard, 2);
    EXPECT_EQ(closedB.heard, 2);
    EXPECT_EQ(closedC.heard, 1);
    EXPECT_EQ(navigator->length(), 0);
    EXPECT_EQ(navigator->activeView(), nullptr);
    EXPECT_EQ(navigator->selectedIndex(), -1);
    // The entries stay: the key of one opens its view again.
    EXPECT_EQ(labels(), (QStringList{"丙", "甲", "乙"}));
}

TEST_F(NavigatorTest, TheFirstViewOpensWithASilentTransitionAndElementsBecomeEntries)
{
    auto fresh = rt::make<Navigator>();
    const auto own = labelled("自有");
    fresh->addElement(own);
    fresh->setFirstView(rt::Value(QStringLiteral("os.ui.mvc.view.View")));
    fresh->setFirstViewData(rt::Value(QStringLiteral("d")));
    int completed = 0;
    fresh->addEventListener(tk::ViewNavigator::VIEW_CHANGE_COMPLETE,
                            rt::Listener::function([&](const rt::EventPtr&) { ++completed; }));
    stage->addChild(fresh);
    frame();
    ASSERT_EQ(fresh->numViews(), 2);
    const auto ownEntry = fresh->dataProvider().as<rt::IList>()->getItemAt(0).as<Navigation>();
    const auto firstEntry = fresh->dataProvider().as<rt::IList>()->getItemAt(1).as<Navigation>();
    EXPECT_EQ(ownEntry->view().as<View>(), own);
    EXPECT_EQ(ownEntry->label(), QStringLiteral("自有"));
    EXPECT_TRUE(firstEntry->transition().as<os::ui::transition::VoidTransition>());
    EXPECT_EQ(firstEntry->data().toString(), QStringLiteral("d"));
    // The first entry of the list opened last, over the first view.
    EXPECT_TRUE(ownEntry->transition().as<os::ui::transition::VoidTransition>());
    EXPECT_EQ(fresh->selectedItem().as<Navigation>(), ownEntry);
    EXPECT_EQ(fresh->length(), 2);
    EXPECT_GE(completed, 1);
}

TEST_F(NavigatorTest, ASilentTransitionCompletesInTheFrameThatStartsIt)
{
    open(labelled("甲"));
    settle();
    int completed = 0;
    navigator->addEventListener(tk::ViewNavigator::VIEW_CHANGE_COMPLETE,
                                rt::Listener::function([&](const rt::EventPtr&) { ++completed; }));
    const auto voidTransition = rt::make<os::ui::transition::VoidTransition>();
    const auto b = labelled("乙");
    navigator->openView(rt::toValue(b), rt::Value::null(), rt::Value::null(), rt::toValue(voidTransition));
    EXPECT_EQ(completed, 0);
    frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(navigator->activeView(), b);
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(voidTransition->isPlaying());
    EXPECT_FALSE(navigator->isTransitionPlaying());
    EXPECT_EQ(navigator->actionBar(), nullptr);

    // An entry without a transition is given a silent one; one with its own keeps it.
    auto plain = rt::make<Navigation>();
    const rt::Value given = os::ui::transition::VoidTransition::fillIn(*plain);
    EXPECT_TRUE(given.as<os::ui::transition::VoidTransition>());
    EXPECT_EQ(plain->transition().objectPtr(), given.objectPtr());
    auto sliding = rt::make<Navigation>();
    const auto own = rt::make<tk::SlideViewTransition>();
    sliding->setTransition(rt::toValue(own));
    EXPECT_EQ(os::ui::transition::VoidTransition::fillIn(*sliding).as<tk::SlideViewTransition>(), own);

    // A sliding transition is still under way one frame later.
    navigator->openView(rt::toValue(labelled("丙")), rt::Value::null(), rt::Value::null(),
                        rt::toValue(rt::make<tk::SlideViewTransition>()));
    frame();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(navigator->isTransitionPlaying());
}

TEST_F(NavigatorTest, TheViewManagerOpensIntoANavigatorAndAppliesTargetProperties)
{
    const auto a = labelled("甲");
    QStringList heard;
    navigator->addEventListener(ViewManager::OPEN_VIEW,
                                rt::Listener::function([&](const rt::EventPtr& e) { heard << e->type(); }));
    const auto context = rt::PlainObject::create(
        {{"targetProperties", rt::Value(rt::PlainObject::create({{"actionBarMode", QStringLiteral("none")}}))}});
    const rt::Value opened =
        os::ui::Surface::viewManager()->open(rt::toValue(a), rt::toValue(navigator), rt::Value(1), rt::Value(context));
    EXPECT_EQ(opened.as<View>(), a);
    EXPECT_EQ(heard, QStringList{"openView"});
    EXPECT_EQ(navigator->actionBarMode(), QStringLiteral("none"));
    EXPECT_EQ(a->data().toNumber(), 1);
    EXPECT_EQ(navigator->numViews(), 1);
}

TEST_F(NavigatorTest, AGatedEntryIsPushedOnlyAfterASuccessfulSignIn)
{
    const uitest::SignIn signIn;
    struct Case {
        const char* name;
        rt::Value result;
        rt::Value fault;
        int pushed;
    };
    for (const Case& c : {Case{"signed in", rt::Value(true), rt::Value::null(), 1},
                          Case{"failed", rt::Value::null(), rt::Value(QStringLiteral("bad")), 0},
                          Case{"cancelled", rt::Value::null(), rt::Value::null(), 0}}) {
        auto guarded = rt::make<Navigation>();
        guarded->setAuthentication(rt::Value(true));
        const auto view = labelled(c.name);
        int opened = 0;
        view->addEventListener(ViewManager::OPEN, rt::Listener::function([&](const rt::EventPtr&) { ++opened; }));
        signIn.session->signedIn = false;
        open(view, rt::toValue(guarded));
        frame();
        // The sign-in is asked for and nothing shows while it runs.
        EXPECT_EQ(navigator->length(), 0) << c.name;
        EXPECT_EQ(navigator->numViews(), 0) << c.name;
        signIn.session->answer(c.result, c.fault);
        settle();
        EXPECT_EQ(navigator->length(), c.pushed) << c.name;
        EXPECT_EQ(navigator->numViews(), c.pushed) << c.name;
        EXPECT_EQ(opened, c.pushed) << c.name;
        // A later sign-in does not open it again.
        signIn.session->answer(rt::Value(true));
        settle();
        EXPECT_EQ(navigator->length(), c.pushed) << c.name;
        navigator->closeAll();
        navigator->setDataProvider(rt::Value::null());
        settle();
    }
    EXPECT_EQ(signIn.controller->logins, 3);
    // Signed in already: no sign-in is asked for.
    auto guarded = rt::make<Navigation>();
    guarded->setAuthentication(rt::Value(true));
    open(labelled("甲"), rt::toValue(guarded));
    EXPECT_EQ(navigator->numViews(), 1);
    EXPECT_EQ(signIn.controller->logins, 3);
}

TEST_F(NavigatorTest, ClosedViewsTheirEntriesAndTheNavigatorAreFreed)
{
    std::vector<std::weak_ptr<rt::Object>> watched;
    {
        auto owned = rt::make<Navigator>();
        stage->addChild(owned);
        for (const char* label : {"甲", "乙", "丙"}) {
            auto view = labelled(label);
            owned->openView(rt::toValue(view));
            watched.push_back(view);
            watched.push_back(std::dynamic_pointer_cast<rt::Object>(view->navigation()));
        }
        const auto plain = rt::make<tk::Group>();
        owned->openView(rt::toValue(plain));
        watched.push_back(plain);
        settle();
        owned->closeView();
        owned->closeView(rt::toValue(watched[0].lock()));
        settle();
        watched.push_back(owned);
        stage->removeChild(owned);
    }
    // The rest stays open until the navigator goes.
    settle();
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_TRUE(watched[i].expired()) << "object " << i << " is still alive";
}

} // namespace
