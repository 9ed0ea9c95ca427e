// The mobile shell: its slide, its groups, its controller slot and relays,
// and what it forwards to its controller.

#include "os/mobile/application/MobileApplication.h"

#include "MobileTestSupport.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/mobile/application/MobileApplicationClassLoader.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/view/ForwardingTable.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/navigators/ViewNavigator.h"

namespace {

using namespace mobiletest;

// Adds a counter of mode changes and a swipe helper to the shell fixture. The slide runs on the
// test clock, so a test decides exactly how far it has come.
struct MobileApplicationTest : ShellTest {
    int modeChanges = 0;
    rt::Listener countModeChanges = rt::Listener::function([this](const rt::EventPtr&) { ++modeChanges; });

    // The slide's 300 ms, and the frame on which it ends.
    static constexpr double SLIDE = 300 + rt::Loop::FRAME_INTERVAL;

    // Sent to the navigator, as a finger on the visible view would do. The sign of offsetX gives
    // the direction: 1 is to the right, -1 to the left.
    void swipe(double offsetX)
    {
        shell->navigator()->dispatchEvent(rt::makeEvent<tk::TransformGestureEvent>(
            tk::TransformGestureEvent::GESTURE_SWIPE, true, false, 10, 10, offsetX, 0));
    }
};

TEST_F(MobileApplicationTest, TheSkinStacksHiddenGroupsUnderTheRootNavigatorAndTheCoverOverIt)
{
    show();
    const auto skin = this->skin();
    ASSERT_TRUE(skin);
    const auto navigator = std::dynamic_pointer_cast<os::ui::mvc::Navigator>(shell->navigator());
    ASSERT_TRUE(navigator) << "the framework's navigator, the skin's only one";
    EXPECT_EQ(navigator->id(), QStringLiteral("navigator"));
    // Both backgrounds are transparent, so that the groups stacked beneath the navigator can show
    // through.
    EXPECT_EQ(navigator->getStyle(QStringLiteral("backgroundAlpha")).toNumber(), 0);
    EXPECT_EQ(navigator->getStyle(QStringLiteral("contentBackgroundAlpha")).toNumber(), 0);
    QStringList order;
    // Elements are listed from the bottom to the top of the stack. The suffix puts visibility into
    // the same comparison, so a wrong order and a wrong state are both caught.
    for (int i = 0; i < skin->numElements(); ++i)
        order << skin->getElementAt(i)->displayObject()->id() +
                     (skin->getElementAt(i)->displayObject()->visible() ? QString() : QStringLiteral("(hidden)"));
    EXPECT_EQ(order,
              (QStringList{"layerGroup(hidden)", "listGroup(hidden)", "sideGroup(hidden)", "navigator", "coverGroup"}));
    for (const auto& group : {skin->layerGroup(), skin->coverGroup()})
        EXPECT_EQ(QSizeF(group->width(), group->height()), QSizeF(360, 640)) << group->id().toStdString();
    // The shell does not keep a group of its own; it hands out the skin's.
    EXPECT_EQ(shell->layerGroup(), skin->layerGroup());
    EXPECT_EQ(shell->getStyle(QStringLiteral("skinClass")).as<rt::Class>().get(),
              &MobileApplicationSkin::staticClass());
}

TEST_F(MobileApplicationTest, TogglesAndSwipesSlideTheNavigatorOnTheClock)
{
    show();
    shell->addEventListener(MobileApplication::MODE_CHANGE, countModeChanges);
    const auto navigator = shell->navigator();
    const auto skin = this->skin();
    // One row of the walk below: what to do, how long to let the clock run, and what must hold
    // afterwards. An afterMs of 0 means that the effect has to be there without any time passing.
    struct Step {
        const char* what;
        std::function<void()> act;
        double afterMs;
        double x;
        bool listShown;
        bool sideShown;
        const char* position;
        int modeChanges;
    };
    // The rows run in order on one shell, each starting where the last one ended, and modeChanges
    // is a running total. A slide moves the navigator by the width less the padding: 360 - 80 =
    // 280, positive to the right, where it uncovers the list group, and negative to the left for
    // the side group. Going back to the centre takes no time. From a side, a toggle or a swipe in
    // that same direction goes back.
    const Step steps[] = {
        {"swipe while swipes are off", [&] { swipe(1); }, SLIDE, 0, false, false, "center", 0},
        {"toggle: right in 300 ms", [&] { shell->toggle(); }, SLIDE, 360 - 80, true, false, "right", 1},
        {"toggle: back at once", [&] { shell->toggle(); }, 0, 0, false, false, "center", 2},
        {"toggle left", [&] { shell->toggle(QStringLiteral("left")); }, SLIDE, -(360 - 80), false, true, "left", 3},
        {"toggle from a side ignores the side", [&] { shell->toggle(QStringLiteral("left")); }, 0, 0, false, false,
         "center", 4},
        {"swipes on", [&] { shell->setSwipe(true); }, 0, 0, false, false, "center", 4},
        {"swipe right", [&] { swipe(1); }, SLIDE, 280, true, false, "right", 5},
        {"swipe right again: back", [&] { swipe(1); }, 0, 0, false, false, "center", 6},
        {"swipe left", [&] { swipe(-1); }, SLIDE, -280, false, true, "left", 7},
        {"a wider padding",
         [&] {
             // The row before left the navigator at the left side, so the first toggle returns to
             // the centre and the second slides right. That makes two mode changes, 7 to 9, and
             // the new distance is 360 - 100 = 260.
             shell->setPadding(100);
             shell->toggle();
             shell->toggle();
         },
         SLIDE, 260, true, false, "right", 9},
    };
    // The clock is advanced after the action and before the checks, because a slide moves only as
    // the clock does.
    for (const Step& s : steps) {
        s.act();
        clock.advance(s.afterMs);
        EXPECT_EQ(navigator->x(), s.x) << s.what;
        EXPECT_EQ(skin->listGroup()->visible(), s.listShown) << s.what;
        EXPECT_EQ(skin->sideGroup()->visible(), s.sideShown) << s.what;
        EXPECT_EQ(skin->position(), QString::fromLatin1(s.position)) << s.what;
        EXPECT_EQ(modeChanges, s.modeChanges) << s.what;
    }
}

TEST_F(MobileApplicationTest, ASlideToASideShowsItsGroupAtOnceAndEndsAfter300Ms)
{
    show();
    shell->addEventListener(MobileApplication::MODE_CHANGE, countModeChanges);
    shell->toggle();
    // The group has to be visible before the navigator moves, or the slide would uncover an empty
    // area.
    EXPECT_TRUE(skin()->listGroup()->visible());
    clock.advance(150);
    // Halfway in time, the test asks just for a place between the two ends, so it does not depend
    // on the easing of the slide.
    EXPECT_GT(shell->navigator()->x(), 0);
    EXPECT_LT(shell->navigator()->x(), 280);
    // The change is announced on arrival, not at the start, so listeners do not see the new mode
    // while the navigator is still moving.
    EXPECT_EQ(modeChanges, 0);
    clock.advance(SLIDE - 150);
    EXPECT_EQ(modeChanges, 1);
    // A layout pass keeps the navigator aside.
    stage->setStageSize(360, 600);
    // Only the height has changed, from 640 to 600, so the distance is still 360 - 80 = 280. The
    // layout must not put the navigator back to 0.
    frame();
    EXPECT_EQ(shell->navigator()->x(), 280);
}

TEST_F(MobileApplicationTest, SetContentArraysRefillTheirGroupsAndUnsetOnesLeaveThemAlone)
{
    show();
    const auto cover = skin()->coverGroup();
    // Added to the group directly, behind the shell's back, to show that setting a content array
    // replaces whatever is there.
    const auto other = rt::make<tk::Group>();
    cover->addElement(other);
    const auto a = rt::make<tk::Group>(), b = rt::make<tk::Group>();

    // Both arrays are set before a single frame, so one commit fills both groups. An element has
    // one parent at a time, which is why b, named in both arrays, can end up in just one of them.
    shell->setCoverContent(rt::Array::create({rt::Value(a), rt::Value(b)}));
    shell->setLayerContent(rt::Array::create({rt::Value(b)}));
    frame();
    EXPECT_EQ(cover->numElements(), 2) << "what was put there by other means is gone";
    EXPECT_EQ(cover->getElementAt(0), a);
    EXPECT_EQ(skin()->layerGroup()->numElements(), 0) << "b moved on into the cover group, set after it";

    // Empty and null mean different things: an empty array clears the group, while null below
    // withdraws the setting and leaves the group to others.
    shell->setCoverContent(rt::Array::create());
    frame();
    EXPECT_EQ(cover->numElements(), 0);

    shell->setCoverContent(nullptr);
    // Put in after the array was unset, and it must survive the commit that the list content
    // brings about.
    cover->addElement(other);
    shell->setListContent(rt::Array::create({rt::Value(a)}));
    frame();
    EXPECT_EQ(cover->numElements(), 1) << "an unset array leaves its group alone";
    EXPECT_EQ(skin()->listGroup()->numElements(), 1);
}

TEST_F(MobileApplicationTest, TheCoverTakesThePointerOnlyWhereItShowsSomething)
{
    show();
    const auto cover = skin()->coverGroup();
    const auto layer = rt::make<tk::Group>();
    // The layer covers the square from 0 to 100 in the corner of the cover. The point (50, 50)
    // lies inside it, while (200, 300) and (1, 639) lie outside it but still within the cover.
    layer->setWidth(100);
    layer->setHeight(100);
    shell->setCoverContent(rt::Array::create({rt::Value(layer)}));
    frame();
    // Asks the stage which object a press at this point would reach.
    const auto reached = [&](double x, double y) { return stage->findMouseTarget(QPointF(x, y)); };
    EXPECT_EQ(reached(50, 50), layer.get()) << "what the cover shows takes the press";
    // A target must exist and be neither the cover nor anything inside it. An answer of "nothing"
    // would mean the press was swallowed.
    for (tk::DisplayObject* below : {reached(200, 300), reached(1, 639)})
        ASSERT_TRUE(below && below != cover.get() && !below->isDescendantOf(cover.get()))
            << "an empty part of the cover lets the press through";

    layer->setVisible(false);
    frame();
    EXPECT_FALSE(reached(50, 50)->isDescendantOf(cover.get())) << "a hidden cover layer lets it through too";
}

TEST_F(MobileApplicationTest, TheControllerIsMadeOnFirstReadAndItsEventsArePassedOnWithoutReplay)
{
    auto fresh = rt::make<ArrivingShell>();
    // One list for all the listeners, so that the order between the events is checked as well as
    // their number.
    QStringList heard;
    const auto note = rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); });
    // Registered before the first read of the controller, because making it is what sends this
    // event. The old value is null, as there was no controller before.
    fresh->addEventListener(MobileApplication::CONTROLLER_CHANGE, rt::Listener::function([&](const rt::EventPtr& e) {
                                const auto change = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(e);
                                heard << QStringLiteral("controllerChange old=") +
                                             (change->oldValue.isNull() ? "none" : "some");
                            }));
    for (const QString& type : {MobileApplication::APPLICATION_MODEL_COMPLETE, MobileApplication::VERSION_CHANGE,
                                MobileApplication::MODE_CHANGE})
        fresh->addEventListener(type, note);

    // This first read makes the controller. It is already bound to the shell, as the checks of its
    // view and profile show.
    const auto controller = std::dynamic_pointer_cast<ArrivingController>(fresh->applicationController());
    ASSERT_TRUE(controller);
    EXPECT_EQ(fresh->controller(), controller) << "made once";
    EXPECT_EQ(controller->view().objectPtr(), fresh.get());
    EXPECT_EQ(controller->profile(), QStringLiteral("mobile"));

    // The version is written on the shell, lives on the controller, and comes back as an event
    // that the shell passes on.
    fresh->setVersion(QStringLiteral("4.0.3"));
    controller->setMode(QStringLiteral("edit"));
    controller->arrive();
    // The listener for modeChange is attached as well, so its absence from the list proves that
    // setMode on the controller did not get through.
    EXPECT_EQ(heard, (QStringList{"controllerChange old=none", "versionChange", "applicationModelComplete"}))
        << "the controller's own modeChange is not passed on";

    // Both listeners are added after the phase has passed. Whoever may come late has to listen to
    // the controller, since the shell tells only those who are already there.
    int late = 0, direct = 0;
    fresh->addEventListener(MobileApplication::APPLICATION_MODEL_COMPLETE,
                            rt::Listener::function([&late](const rt::EventPtr&) { ++late; }));
    controller->addEventListener(MobileApplication::APPLICATION_MODEL_COMPLETE,
                                 rt::Listener::function([&direct](const rt::EventPtr&) { ++direct; }));
    EXPECT_EQ(late, 0) << "the shell replays nothing";
    EXPECT_EQ(direct, 1) << "the controller replays a passed phase";
}

TEST_F(MobileApplicationTest, ForwardedPropertiesLiveOnTheControllerAndTheOwnOnesAnnounceTheirChange)
{
    auto fresh = rt::make<MobileApplication>();
    uitest::EventLog log(*fresh, {"propertyChange"});
    fresh->setClassification(QStringLiteral("qiv"));
    // The same value again must stay silent: the log below has a single line for classification.
    fresh->setClassification(QStringLiteral("qiv"));
    fresh->setDomain(QStringLiteral("vesk"));
    fresh->setProfile(QStringLiteral("pad"));
    fresh->setMode(QStringLiteral("list"));
    // Leaves no line in the log, unlike 120 after it, because 80 is what the padding starts with.
    fresh->setPadding(80);
    fresh->setPadding(120);
    fresh->setSwipe(true);
    const auto controller = fresh->applicationController();
    EXPECT_EQ(controller->classification(), QStringLiteral("qiv"));
    EXPECT_EQ(controller->domain(), QStringLiteral("vesk"));
    EXPECT_EQ(controller->profile(), QStringLiteral("pad")) << "a later profile write still changes it";
    EXPECT_EQ(controller->mode(), QStringLiteral("list"));
    EXPECT_EQ(fresh->classLoader().as<rt::Class>().get(),
              &os::mobile::application::MobileApplicationClassLoader::staticClass());
    // Profile and mode were written too but are missing here: they reach the controller without a
    // propertyChange on the shell.
    EXPECT_EQ(log.lines, (QStringList{"propertyChange:classification", "propertyChange:domain",
                                      "propertyChange:padding", "propertyChange:swipe"}));

    // By name, through the shell's rows of the forwarding table.
    fresh->writeProperty(QStringLiteral("server"), rt::Value(QStringLiteral("http://127.0.0.1:8080/")));
    EXPECT_EQ(controller->server().toString(), QStringLiteral("http://127.0.0.1:8080/"));
    // Reading by name goes the same way as writing, so the value comes from the controller.
    EXPECT_EQ(fresh->readProperty(QStringLiteral("domain")).toString(), QStringLiteral("vesk"));
    EXPECT_EQ(os::ui::mvc::view::ForwardingTable::instance().relays(fresh->carrier()),
              (QStringList{"applicationContextComplete", "applicationModelComplete", "complete", "profileChange",
                           "versionChange", "principalChange", "bootstrapChange", "serverChange", "stateChange"}))
        << "the nine relayed events, and none of the other components'";
}

// A main class that sets its settings in its constructor, before it is owned.
class EarlySettingShell : public MobileApplication {
public:
    // No shared pointer owns the object while its constructor runs, so a controller that needs one
    // to its view cannot be made yet. The settings have to be kept by the shell until then.
    EarlySettingShell()
    {
        setVersion(QStringLiteral("4.0.3"));
        setClassification(QStringLiteral("qiv"));
    }
};

TEST_F(MobileApplicationTest, SettingsWrittenDuringConstructionReachTheControllerOnceMade)
{
    std::shared_ptr<MobileApplication> early = rt::make<EarlySettingShell>();
    // Readable straight away, before anything here has asked for the controller.
    EXPECT_EQ(early->version(), QStringLiteral("4.0.3"));
    // The first read makes the controller and hands it the settings that were waiting.
    const auto controller = early->applicationController();
    EXPECT_EQ(controller->version(), QStringLiteral("4.0.3"));
    EXPECT_EQ(controller->classification(), QStringLiteral("qiv"));
    EXPECT_EQ(controller->view().objectPtr(), early.get());
}

TEST_F(MobileApplicationTest, TheCommitPutsTheModeIntoTheSkinsState)
{
    show();
    EXPECT_EQ(shell->skin()->currentState(), QStringLiteral("normal"));
    shell->setMode(QStringLiteral("disabled"));
    // The commit is what carries the mode into the skin, so the test asks for one and then lets a
    // frame run it.
    shell->invalidateProperties();
    frame();
    EXPECT_EQ(shell->skin()->currentState(), QStringLiteral("disabled"));
    // Without a mode the skin falls back to "normal" instead of keeping the last state.
    shell->setMode(QString());
    shell->invalidateProperties();
    frame();
    EXPECT_EQ(shell->skin()->currentState(), QStringLiteral("normal"));
}

TEST_F(MobileApplicationTest, TheShellOwnsItsControllerWhichHoldsItWeakly)
{
    show();
    // Watches the shell without keeping it alive, so it can tell when the last owner has let go.
    const std::weak_ptr<MobileApplication> watched = shell;
    // Held on purpose: the controller has to outlive the shell for the test to show that it does
    // not own it.
    const auto app = controller();
    // The stage and the fixture each hold the shell, so both have to release it before it can go.
    stage->removeChild(shell);
    shell.reset();
    EXPECT_TRUE(watched.expired()) << "the controller, kept by the process, does not keep the shell";
    // The controller's view turns null once the shell is gone, so code that runs later must expect
    // a controller without a view.
    EXPECT_TRUE(app->view().isNull());
}

} // namespace
