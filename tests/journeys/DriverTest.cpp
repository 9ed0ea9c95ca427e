// The driver's own cases, on a small stage of its own: each kind of failure
// names the journey, the step and what the stage showed instead, and the
// input reaches the components through the window.

#include "driver/Journey.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/input/Keyboard.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/popups/PopUpManager.h"
#include "tk/text/Label.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using journeys::Journey;
using journeys::Target;
using testing::AllOf;
using testing::HasSubstr;

// A component that never answers its hit test, as a broken override would.
class Unhittable : public tk::UIComponent {
public:
    // The component has a size and an id, so the driver finds it, but a press at its place goes to
    // the group behind it.
    bool hitTestLocal(const QPointF&) const override { return false; }
};

// Each case gets a fresh stage of 200 by 300 with a title, a button, a text field and the
// unhittable component in one column, and a journey named "driver", which is also the folder name
// of its pictures and goldens.
class JourneyDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(output.isValid() && goldens.isValid());
        auto layout = rt::make<tk::VerticalLayout>();
        screen->setLayout(layout);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        go->setId(QStringLiteral("go"));
        go->setLabel(QStringLiteral("出发"));
        go->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) { ++clicks; }));
        field->setId(QStringLiteral("field"));
        field->setPercentWidth(100);
        broken->setId(QStringLiteral("broken"));
        broken->setWidth(80);
        broken->setHeight(30);
        title->setText(QStringLiteral("站点"));
        for (const tk::UIComponentPtr& part :
             {tk::UIComponentPtr(title), tk::UIComponentPtr(go), tk::UIComponentPtr(field), tk::UIComponentPtr(broken)})
            screen->addElement(part);
        stage.root()->addChild(screen);
        stage.show();
        stage.window()->activateWindow();
        Journey::Options options;
        options.output = output.path();
        options.goldens = goldens.path();
        // A short limit, so that the case whose screen never arrives ends soon.
        options.waitLimitMs = 300;
        journey = std::make_unique<Journey>(QStringLiteral("driver"), stage, clock, options);
        // Lets the stage lay out its components before a case acts; a tap needs them to have a
        // place and a size.
        journey->run(100);
    }
    // The pop-up manager is shared by the whole process, so a dialog that a case leaves open, as
    // the covered-button case does, would otherwise still be there in the next case.
    void TearDown() override
    {
        for (const tk::UIComponentPtr& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        stage.root()->removeChildren();
    }

    // The message of the failure the actions end with; fails the case without one.
    std::string failureOf(const std::function<void()>& actions)
    {
        try {
            // Only the driver's own failure counts as the expected result. Another kind of
            // exception passes through to GoogleTest, which fails the case with it.
            actions();
        } catch (const Journey::Failure& failure) {
            return failure.what();
        }
        ADD_FAILURE() << "the driver did not fail";
        return {};
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // journey goes before the stage and the clock it was made with.
    rt::TestClock clock;
    QTemporaryDir output;
    QTemporaryDir goldens;
    tk::Stage stage{QSizeF(200, 300), 1};
    std::shared_ptr<tk::Group> screen = rt::make<tk::Group>();
    std::shared_ptr<tk::Label> title = rt::make<tk::Label>();
    std::shared_ptr<tk::Button> go = rt::make<tk::Button>();
    std::shared_ptr<tk::TextInput> field = rt::make<tk::TextInput>();
    std::shared_ptr<Unhittable> broken = rt::make<Unhittable>();
    std::unique_ptr<Journey> journey;
    int clicks = 0;
};

TEST_F(JourneyDriver, ATapReachesTheComponentThroughTheWindowAndTypingReachesTheNativeEditor)
{
    journey->step("tapped", [&] { journey->tap(Target::text(QStringLiteral("出发"))); });
    EXPECT_EQ(clicks, 1) << "found by its label, tapped through its skin's label";
    journey->tap(Target::id(QStringLiteral("go")));
    EXPECT_EQ(clicks, 2);

    journey->type(Target::id(QStringLiteral("field")), QStringLiteral("user:qiv/演示"));
    EXPECT_EQ(field->text(), QStringLiteral("user:qiv/演示"));
    ASSERT_TRUE(field->editor());
    EXPECT_EQ(field->editor()->text(), field->text()) << "typed into the native editor itself";
    journey->clear(Target::id(QStringLiteral("field")));
    EXPECT_TRUE(field->text().isEmpty());

    // Starts at 0, so a gesture that never arrives can't be taken for a stroke to the right, which
    // gives 1.
    double swiped = 0;
    screen->addEventListener(tk::TransformGestureEvent::GESTURE_SWIPE,
                             rt::Listener::function([&](const rt::EventPtr& e) {
                                 swiped = std::static_pointer_cast<tk::TransformGestureEvent>(e)->offsetX;
                             }));
    journey->swipe(Journey::Direction::Right);
    EXPECT_EQ(swiped, 1) << "a stroke to the right";

    // Both times are read from the loop. If neither event arrives, both stay at -1 and the
    // difference is 0, which falls short of the long press.
    std::int64_t downAt = -1, upAt = -1;
    go->addEventListener(tk::MouseEvent::MOUSE_DOWN,
                         rt::Listener::function([&](const rt::EventPtr&) { downAt = rt::Loop::now(); }));
    go->addEventListener(tk::MouseEvent::MOUSE_UP,
                         rt::Listener::function([&](const rt::EventPtr&) { upAt = rt::Loop::now(); }));
    journey->longPress(Target::id(QStringLiteral("go")));
    EXPECT_GE(upAt - downAt, Journey::LONG_PRESS_MS) << "held on the clock";

    std::uint32_t key = 0;
    stage.root()->addEventListener(tk::KeyboardEvent::KEY_DOWN, rt::Listener::function([&](const rt::EventPtr& e) {
                                       key = std::static_pointer_cast<tk::KeyboardEvent>(e)->keyCode;
                                   }));
    journey->back();
    EXPECT_EQ(key, tk::Keyboard::BACK);
}

TEST_F(JourneyDriver, AMissListsWhatTheStageShows)
{
    const std::string message =
        failureOf([&] { journey->step("missing", [&] { journey->tap(Target::text(QStringLiteral("不在"))); }); });
    // Numbers start at 01 and the failed step has used the first. The list names each component by
    // class, id and text; the text field is empty, so it is expected by its id alone.
    EXPECT_THAT(message, AllOf(HasSubstr("journey \"driver\", step 01 \"missing\""), HasSubstr("no text \"不在\""),
                               HasSubstr("Button id \"go\" text \"出发\""), HasSubstr("TextInput id \"field\"")));
    EXPECT_FALSE(journey->stepNamed(QStringLiteral("missing"))) << "a failed step keeps no picture";

    go->setVisible(false);
    EXPECT_THAT(failureOf([&] { journey->find(Target::id(QStringLiteral("go"))); }), HasSubstr("no id \"go\""))
        << "a hidden component is not there for the user";
}

TEST_F(JourneyDriver, AComponentThatDoesNotAnswerItsHitTestFails)
{
    // The message names the group, the parent of the component, because that is where the press
    // would land instead.
    EXPECT_THAT(
        failureOf([&] { journey->step("broken", [&] { journey->tap(Target::id(QStringLiteral("broken"))); }); }),
        AllOf(HasSubstr("step 01 \"broken\""), HasSubstr("does not answer its hit test"),
              HasSubstr("the press reaches Group")));
}

TEST_F(JourneyDriver, ACoveredButtonFailsNamingWhatCoversIt)
{
    auto cover = rt::make<tk::UIComponent>();
    cover->setId(QStringLiteral("cover"));
    auto overlay = rt::make<tk::Group>();
    overlay->setPercentWidth(100);
    overlay->setPercentHeight(100);
    // The overlay fills the stage but takes no mouse input itself, so only the cover within it,
    // 120 high from the top, can block the button. That is why the failure must name the cover and
    // not the overlay.
    overlay->setMouseEnabled(false);
    cover->setPercentWidth(100);
    cover->setHeight(120);
    overlay->addElement(cover);
    stage.root()->addChild(overlay);
    // Gives the new overlay time to be laid out; until then the cover has no size with which to
    // hide the button.
    journey->run(50);
    EXPECT_THAT(failureOf([&] { journey->tap(Target::id(QStringLiteral("go"))); }),
                AllOf(HasSubstr("id \"go\""), HasSubstr("is covered at"), HasSubstr("by UIComponent id \"cover\"")));
    EXPECT_EQ(clicks, 0) << "nothing was delivered";
    // Takes the overlay away so that the second half tests the modal dialog alone.
    stage.root()->removeChild(overlay);

    // Beneath a modal pop-up the button is not there for the user at all.
    auto dialog = rt::make<tk::Label>();
    dialog->setText(QStringLiteral("对话"));
    tk::PopUpManager::getInstance().addPopUp(dialog, screen, true);
    journey->run(50);
    // The failure differs from the one above: the button isn't reported as covered but as not
    // found, and the list of what the stage shows leaves it out as well.
    const std::string message = failureOf([&] { journey->tap(Target::id(QStringLiteral("go"))); });
    EXPECT_THAT(message, AllOf(HasSubstr("no id \"go\""), HasSubstr("Label text \"对话\"")));
    EXPECT_THAT(message, testing::Not(HasSubstr("Button id \"go\"")));
}

TEST_F(JourneyDriver, AScreenThatNeverArrivesFailsNamingTheConditionAndTheStage)
{
    EXPECT_THAT(failureOf([&] {
                    journey->step("never", [&] { journey->waitForShown(Target::text(QStringLiteral("首页"))); });
                }),
                AllOf(HasSubstr("step 01 \"never\""), HasSubstr("for text \"首页\" to show"),
                      HasSubstr("the stage shows:"), HasSubstr("Label text \"站点\"")));
}

TEST_F(JourneyDriver, APinnedStepIsComparedWithItsGoldenAndADifferenceIsWrittenOut)
{
    // While this variable is set, a pinned step writes its golden instead of comparing. It holds
    // for the whole process, so it is removed at once; otherwise the steps below would replace the
    // golden and never differ from it.
    qputenv("VESK_UPDATE_GOLDENS", "1");
    journey->step("screen", {}, Journey::Pin::Golden);
    qunsetenv("VESK_UPDATE_GOLDENS");
    ASSERT_TRUE(QFileInfo::exists(goldens.path() + QStringLiteral("/driver/screen.png")));
    // The golden is found by the step's name alone, so the three steps named "screen" share one
    // file, while their own pictures are numbered 01, 02 and 03. This one must match, as a failure
    // thrown here would end the case.
    journey->step("screen", {}, Journey::Pin::Golden);

    stage.setBackgroundColor(Qt::black);
    const std::string message = failureOf([&] { journey->step("screen", {}, Journey::Pin::Golden); });
    EXPECT_THAT(message, AllOf(HasSubstr("step 03 \"screen\""), HasSubstr("pixels differ from the golden"),
                               HasSubstr("03-screen.diff.png")));
    // A step that fails its comparison leaves both its picture and the marked difference, unlike a
    // step whose actions fail, which keeps no picture.
    EXPECT_TRUE(QFileInfo::exists(output.path() + QStringLiteral("/driver/03-screen.diff.png")));
    EXPECT_TRUE(QFileInfo::exists(output.path() + QStringLiteral("/driver/03-screen.png")));
    // A pinned step without a golden fails too, so a new pin can't pass unnoticed before its
    // golden has been written.
    EXPECT_THAT(failureOf([&] { journey->step("unpinned-before", {}, Journey::Pin::Golden); }), HasSubstr("no golden"));
}

TEST_F(JourneyDriver, APendingStepKeepsItsPictureAndItsReasonAndIsNeverCompared)
{
    journey->step("first", {});
    // A pending step takes its number in the sequence like any other, here 2 after "first", and
    // needs no golden.
    journey->pending("later", QStringLiteral("the screen is not built yet"));
    ASSERT_EQ(journey->steps().size(), 2u);
    const Journey::Step* later = journey->stepNamed(QStringLiteral("later"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->number, 2);
    EXPECT_TRUE(later->pending);
    EXPECT_TRUE(QFileInfo::exists(later->picture));
    EXPECT_TRUE(later->picture.endsWith(QStringLiteral("/driver/02-later.png")));
    EXPECT_EQ(journey->pendingSteps(), QStringList{QStringLiteral("later")});
    // The report is read while the journey still exists, so it has to be written as the steps are
    // made and not when the journey ends. Each step has one line, and the reason follows only a
    // pending one.
    QFile report(output.path() + QStringLiteral("/driver/steps.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(report.readAll()),
              QStringLiteral("01 first: picture\n02 later: pending: the screen is not built yet\n"));
}

} // namespace
