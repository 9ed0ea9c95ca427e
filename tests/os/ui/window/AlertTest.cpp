/*
 * Follows an alert from the static show() call to its closing, and then checks the skin that draws
 * it. The first tests show an alert, run a frame so that it is measured and placed, and tap
 * buttons or the screen behind it to see what reaches the handlers. The later ones change styles,
 * the control bar or the enabled state on the alert and read the parts of its skin. A frame has to
 * run between such a change and the reading, because the skin catches up during the frame.
 */
#include "os/ui/window/Alert.h"

#include "os/kernel/lang/Collection.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/skin/AlertSkin.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/events/CloseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/primitives/RectangularDropShadow.h"
#include "tk/text/Label.h"

namespace {

using os::ui::window::Alert;
using AlertTest = uitest::PopUpTest;

// The detail of the last close event a handler heard (-1: none).
struct CloseLog {
    int detail = -1;
    // Holds `this`, so the log must stay in place until the alert has closed. The cast is
    // unchecked and relies on the listener being handed to show() as the close handler, where it
    // receives close events.
    rt::Listener listener = rt::Listener::function(
        [this](const rt::EventPtr& e) { detail = std::static_pointer_cast<tk::CloseEvent>(e)->detail; });
};

TEST_F(AlertTest, ShowWithoutArgumentsGivesAModalOkAlert280WideCentredOverTheApplication)
{
    const auto alert = Alert::show();
    frame();
    // The alert sits on the stage beside the application and not inside it; the application is
    // merely its owner.
    EXPECT_EQ(alert->parent(), stage.get());
    EXPECT_EQ(alert->owner(), application.get());
    EXPECT_TRUE(tk::PopUpManager::getInstance().modalLayerOf(alert.get()));
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->label(), Alert::OK_LABEL);
    EXPECT_EQ(alert->skin()->getClass().qualifiedName(), "os.ui.skin::AlertSkin");
    EXPECT_EQ(alert->width(), 280);
    EXPECT_GE(alert->height(), 100);
    EXPECT_EQ(alert->x(), (360 - 280) / 2);
    // The height comes from measuring, so the centre is compared within one pixel instead of
    // expecting an exact y.
    EXPECT_NEAR(alert->y() + alert->height() / 2, 320, 1);

    // The alert spans 40 to 320 across, so this point lies outside it and would hit the
    // application if nothing were in between.
    tap(10, 10);
    EXPECT_EQ(applicationClicks, 0) << "modal";
}

TEST_F(AlertTest, ThePressedButtonsFlagReachesTheCloseHandler)
{
    struct Case {
        std::uint32_t flags;
        int pressed;
        std::uint32_t detail;
    };
    // `pressed` is an index into the alert's buttons, which stand in a fixed order: YES before NO,
    // and OK before CANCEL.
    for (const Case& c : std::vector<Case>{{Alert::OK, 0, Alert::OK},
                                           {Alert::YES | Alert::NO, 1, Alert::NO},
                                           {Alert::YES | Alert::NO, 0, Alert::YES},
                                           {Alert::OK | Alert::CANCEL, 1, Alert::CANCEL}}) {
        SCOPED_TRACE(c.flags);
        CloseLog closed;
        const auto alert = Alert::show("Message", "Title", c.flags, nullptr, closed.listener);
        frame();
        // The flag stays YES even for an alert that has no such button, as in the first and last
        // rows.
        EXPECT_EQ(alert->defaultButtonFlag(), Alert::YES) << "the default button flag";
        tap(*alert->buttons()[c.pressed]);
        EXPECT_EQ(closed.detail, static_cast<int>(c.detail));
        // Closing takes the alert off the stage before the tap returns, so no further frame is
        // needed.
        EXPECT_FALSE(alert->parent());
    }
    // With a YES button present, the default flag leads to a real button.
    const auto question = Alert::show("Quit?", {}, Alert::YES | Alert::NO);
    frame();
    ASSERT_TRUE(question->defaultButton());
    EXPECT_EQ(question->defaultButton()->label(), Alert::YES_LABEL);
}

TEST_F(AlertTest, TheStaticSizesApplyOnlyAboveZero)
{
    // The sizes are static and would carry over into later tests, so they are put back at the end.
    // The checks in between are EXPECT and not ASSERT because a failed ASSERT would return before
    // that happens.
    const Alert::Sizes saved = Alert::sizes;
    // Zero means no preset width, so the alert takes the width it measured instead of the usual
    // 280.
    Alert::sizes.width = 0;
    const auto measured = Alert::show("Short");
    frame();
    EXPECT_EQ(measured->width(), measured->measuredWidth());
    EXPECT_LT(measured->width(), 280);
    EXPECT_NEAR(measured->x() + measured->width() / 2, 180, 1) << "centred at its measured size";

    // Both sizes are above zero now and win over the measured ones.
    Alert::sizes = {200, 150, 0, 0};
    const auto sized = Alert::show("Short");
    frame();
    EXPECT_EQ(sized->width(), 200);
    EXPECT_EQ(sized->height(), 150);
    Alert::sizes = saved;
}

TEST_F(AlertTest, TheThemesAlertStyleSetsWhatTheAlertHasBeforeTheArguments)
{
    const auto controller = rt::make<os::ui::mvc::ApplicationController>();
    const auto style = rt::make<os::ui::mvc::view::Style>(QStringLiteral("alert"));
    // A handle on the style's own object: what is set through it reaches the style, although the
    // handle itself is const.
    const rt::Value properties = style->properties();
    properties.set("width", 320);
    properties.set("fontSize", 30);
    properties.set("message", "from the theme");
    // The style must be in the theme before show() is called, since it is applied while the alert
    // is being set up.
    controller->theme()->styles()->addItem(rt::Value(style));

    const auto alert = Alert::show("from the call");
    frame();
    EXPECT_EQ(alert->width(), 320);
    // Theme values are applied first and arguments second, so the message of the call replaces the
    // theme's. The width has no argument to replace it and stays at 320.
    EXPECT_EQ(alert->message(), "from the call");
    EXPECT_TRUE(alert->getStyle("fontSize").isUndefined()) << "a style, not a property of the alert";
    EXPECT_EQ(alert->x(), (360 - 320) / 2);
}

TEST_F(AlertTest, ANonModalAlertLeavesTheScreenBehindWorking)
{
    // The non-modal bit travels in the same value as the button flags.
    const auto alert = Alert::show("Saved", {}, Alert::OK | Alert::NONMODAL);
    frame();
    EXPECT_FALSE(tk::PopUpManager::getInstance().modalLayerOf(alert.get()));
    // The same point that a modal alert blocks; here the tap reaches the application and the alert
    // stays open.
    tap(10, 10);
    EXPECT_EQ(applicationClicks, 1);
    EXPECT_TRUE(shown(alert.get()));
}

TEST_F(AlertTest, TwoAlertsStackTheLatestOnTop)
{
    const auto first = Alert::show("First");
    const auto second = Alert::show("Second");
    frame();
    // A higher child index is drawn later and so lies on top. Closing the second alert must leave
    // the first one open.
    EXPECT_LT(stage->getChildIndex(first), stage->getChildIndex(second));
    tap(*second->buttons()[0]);
    EXPECT_TRUE(shown(first.get()));
    EXPECT_FALSE(shown(second.get()));
}

TEST_F(AlertTest, TheModuleContextIsTheGivenOneElseTheParentsElseTheApplications)
{
    // Three different names, so each result tells which level it came from. No frame is run before
    // reading: show() settles the context itself.
    application->setModuleFactory("application");
    auto withContext = rt::make<tk::UIComponent>();
    withContext->setModuleFactory("parent");
    application->addElement(withContext);
    auto without = rt::make<tk::UIComponent>();
    application->addElement(without);
    EXPECT_EQ(Alert::show({}, {}, Alert::OK, withContext, {}, {}, Alert::YES, "given")->moduleFactory().toString(),
              "given");
    EXPECT_EQ(Alert::show({}, {}, Alert::OK, withContext)->moduleFactory().toString(), "parent");
    EXPECT_EQ(Alert::show({}, {}, Alert::OK, without)->moduleFactory().toString(), "application");
}

TEST_F(AlertTest, WithoutAnApplicationTheAlertIsReturnedUnshownAndAnErrorLogged)
{
    // The application must leave the stage and the fixture must let go of its pointer before there
    // is no top-level application; the ASSERT confirms that state.
    stage->removeChild(application);
    application.reset();
    ASSERT_FALSE(tk::Application::topLevelApplication());
    std::shared_ptr<Alert> alert;
    EXPECT_NO_THROW(alert = Alert::show("Lost", "Title", Alert::YES | Alert::NO));
    ASSERT_TRUE(alert);
    // The caller still gets a usable object with its message set, so code that goes on to use the
    // returned alert does not meet a null pointer.
    EXPECT_FALSE(alert->parent());
    EXPECT_EQ(alert->message(), "Lost");
    EXPECT_TRUE(logs.contains("No application to show the alert"));
}

} // namespace

namespace {

using os::ui::skin::AlertSkin;

// Two values are enough because left and right match. The bottom is kept apart since it is rounded
// only when a control bar is present.
struct Corners {
    double top;
    double bottom;
};

// The top and bottom corner radii of each shaped part that follows the
// radius only when it changes.
void expectCorners(const AlertSkin& skin, Corners c, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(skin.dropShadow()->tlRadius(), c.top);
    EXPECT_EQ(skin.dropShadow()->trRadius(), c.top);
    EXPECT_EQ(skin.dropShadow()->brRadius(), c.bottom);
    EXPECT_EQ(skin.dropShadow()->blRadius(), c.bottom);
    // The bottom mask is left out here, as it comes with the control bar; the test with a bar
    // checks it separately.
    for (const auto& rect : {skin.topMaskRect(), skin.border(), skin.background()}) {
        EXPECT_EQ(rect->topLeftRadiusX(), c.top) << rect->id().toStdString();
        EXPECT_EQ(rect->topRightRadiusX(), c.top) << rect->id().toStdString();
        EXPECT_EQ(rect->bottomRightRadiusX(), c.bottom) << rect->id().toStdString();
        EXPECT_EQ(rect->bottomLeftRadiusX(), c.bottom) << rect->id().toStdString();
    }
}

// Call it after a frame has run on the alert. The skin belongs to the alert, so the reference
// lasts no longer than the alert keeps that skin.
AlertSkin& skinOf(const Alert& alert)
{
    auto* skin = dynamic_cast<AlertSkin*>(alert.skin().get());
    EXPECT_TRUE(skin);
    return *skin;
}

// Builds a new button on each call, so the two alerts in one test do not share an element.
std::vector<tk::IVisualElementPtr> aControlBar()
{
    auto button = rt::make<tk::Button>();
    button->setLabel(QStringLiteral("更多"));
    return {button};
}

TEST_F(AlertTest, TheFrameInsetsTheBackgroundAndContentsAndTheRadiusRoundsTheTopOnly)
{
    const auto alert = Alert::show(QStringLiteral("确定删除？"), QStringLiteral("提示"), Alert::YES | Alert::NO);
    frame();
    AlertSkin& skin = skinOf(*alert);
    // Child 0 is drawn first, which puts the shadow behind all the other parts.
    EXPECT_EQ(skin.getChildIndex(skin.dropShadow()), 0);
    EXPECT_FALSE(skin.border()->visible()) << "no frame while borderVisible is unset";
    EXPECT_FALSE(skin.dropShadow()->visible());
    EXPECT_EQ(skin.background()->left().toNumber(), 0);
    expectCorners(skin, {0, 0}, "radius unset: square");
    EXPECT_EQ(skin.topGroup()->mask(), skin.topGroupMask());
    EXPECT_EQ(skin.topGroupMask()->parent(), skin.contents()->parent()) << "the mask beside the contents";
    // The group for the control bar is not made until a bar is needed.
    EXPECT_FALSE(skin.bottomGroup());

    alert->setStyle(QStringLiteral("borderVisible"), true);
    alert->setStyle(QStringLiteral("dropShadowVisible"), true);
    alert->setStyle(QStringLiteral("cornerRadius"), 6);
    frame();
    EXPECT_TRUE(skin.border()->visible());
    EXPECT_TRUE(skin.dropShadow()->visible());
    // The background and contents move in by one pixel on every side to leave room for the frame;
    // without it the background sits at 0.
    for (const auto& part : std::initializer_list<tk::UIComponentPtr>{skin.background(), skin.contents()}) {
        EXPECT_EQ(part->left().toNumber(), 1);
        EXPECT_EQ(part->right().toNumber(), 1);
        EXPECT_EQ(part->top().toNumber(), 1);
        EXPECT_EQ(part->bottom().toNumber(), 1);
    }
    expectCorners(skin, {6, 0}, "no control bar: bottom square");
    EXPECT_EQ(skin.currentState(), "normal");
}

TEST_F(AlertTest, AControlBarRoundsTheBottomFromTheStartAndWhenItComesLater)
{
    // From the first display on.
    const auto first = Alert::show(QStringLiteral("a"), QStringLiteral("t"));
    first->setStyle(QStringLiteral("cornerRadius"), 6);
    // Set before the first frame, so the skin starts out in the state with a control bar and never
    // passes through the plain one.
    first->setControlBarContent(aControlBar());
    frame();
    AlertSkin& barred = skinOf(*first);
    EXPECT_EQ(barred.currentState(), "normalWithControlBar");
    ASSERT_TRUE(barred.bottomGroup());
    expectCorners(barred, {6, 6}, "bar from the start");
    EXPECT_EQ(barred.bottomMaskRect()->bottomLeftRadiusX(), 6);
    EXPECT_EQ(barred.bottomGroup()->mask(), barred.bottomGroupMask());
    EXPECT_EQ(barred.contents()->getElementIndex(barred.bottomGroup()), 1) << "right after the body";
    // The two masks lie side by side in the same order as the groups they clip.
    EXPECT_EQ(barred.bottomGroupMask()->parent()->getChildIndex(barred.bottomGroupMask()),
              barred.topGroupMask()->parent()->getChildIndex(barred.topGroupMask()) + 1);
    EXPECT_TRUE(barred.controlBarGroup()->numElements() > 0) << "the host found the late part";

    // Gaining the bar later with the radius unchanged still rounds the bottom.
    const auto later = Alert::show(QStringLiteral("b"), QStringLiteral("t"));
    later->setStyle(QStringLiteral("cornerRadius"), 6);
    frame();
    AlertSkin& skin = skinOf(*later);
    expectCorners(skin, {6, 0}, "before the bar");
    later->setControlBarContent(aControlBar());
    frame();
    expectCorners(skin, {6, 6}, "bar entered later");
    // Keeps the group alive after the skin takes it out, so that it can be compared with the one
    // that comes back.
    const tk::GroupPtr bottom = skin.bottomGroup();

    // Hiding the bar leaves its content in place. The skin returns to the plain state, removes the
    // group and its mask from their parents and squares the bottom corners again.
    later->setControlBarVisible(false);
    frame();
    EXPECT_EQ(skin.currentState(), "normal");
    EXPECT_FALSE(bottom->parent()) << "taken out";
    EXPECT_FALSE(skin.bottomGroupMask()->parent());
    expectCorners(skin, {6, 0}, "bar gone");
    later->setControlBarVisible(true);
    frame();
    EXPECT_EQ(skin.bottomGroup(), bottom) << "the same group comes back";
    EXPECT_TRUE(bottom->parent());
}

TEST_F(AlertTest, TheDividerFollowsTheLineStyles)
{
    const auto alert = Alert::show(QStringLiteral("a"), QStringLiteral("t"));
    frame();
    AlertSkin& skin = skinOf(*alert);
    EXPECT_FALSE(skin.tbDiv()->visible());
    // Remembered so that the check below can show that making the line visible without a weight
    // keeps the skin's own height.
    const double ownHeight = skin.tbDiv()->height();

    alert->setStyle(QStringLiteral("lineVisible"), true);
    frame();
    ASSERT_TRUE(skin.tbDiv()->visible());
    // Without a colour or alpha style the line is opaque black.
    auto fill = std::dynamic_pointer_cast<tk::SolidColor>(skin.tbDiv()->fill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color(), 0x000000u);
    EXPECT_EQ(fill->alpha(), 1);
    EXPECT_EQ(skin.tbDiv()->height(), ownHeight);

    alert->setStyle(QStringLiteral("lineColor"), 0x3366FF);
    alert->setStyle(QStringLiteral("lineAlpha"), 0.5);
    alert->setStyle(QStringLiteral("lineWeight"), 3);
    frame();
    // Fetched again because the fill may have been replaced when the styles changed.
    fill = std::dynamic_pointer_cast<tk::SolidColor>(skin.tbDiv()->fill());
    EXPECT_EQ(fill->color(), 0x3366FFu);
    EXPECT_EQ(fill->alpha(), 0.5);
    EXPECT_EQ(skin.tbDiv()->height(), 3);

    // Disabling shows in the skin as half opacity. The title is on the list of parts that the
    // chrome colour must not tint.
    alert->setEnabled(false);
    frame();
    EXPECT_EQ(skin.alpha(), 0.5);
    EXPECT_TRUE(skin.useChromeColor());
    EXPECT_TRUE(skin.colorizeExclusions().contains(QStringLiteral("titleDisplay")));
}

} // namespace
