#include "os/ui/window/Alert.h"

#include "os/kernel/lang/Collection.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/window/WindowTestSupport.h"
#include "tk/controls/Button.h"
#include "tk/events/CloseEvent.h"
#include "tk/text/Label.h"

namespace {

using os::ui::window::Alert;
using AlertTest = uitest::PopUpTest;

// The detail of the last close event a handler heard (-1: none).
struct CloseLog {
    int detail = -1;
    rt::Listener listener = rt::Listener::function(
        [this](const rt::EventPtr& e) { detail = std::static_pointer_cast<tk::CloseEvent>(e)->detail; });
};

TEST_F(AlertTest, ShowWithoutArgumentsGivesAModalOkAlert280WideCentredOverTheApplication)
{
    const auto alert = Alert::show();
    frame();
    EXPECT_EQ(alert->parent(), stage.get());
    EXPECT_EQ(alert->owner(), application.get());
    EXPECT_TRUE(tk::PopUpManager::getInstance().modalLayerOf(alert.get()));
    ASSERT_EQ(alert->buttons().size(), 1u);
    EXPECT_EQ(alert->buttons()[0]->label(), Alert::OK_LABEL);
    EXPECT_EQ(alert->skin()->getClass().qualifiedName(), "os.ui.skin::AlertSkin");
    EXPECT_EQ(alert->width(), 280);
    EXPECT_GE(alert->height(), 100);
    EXPECT_EQ(alert->x(), (360 - 280) / 2);
    EXPECT_NEAR(alert->y() + alert->height() / 2, 320, 1);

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
    for (const Case& c : std::vector<Case>{{Alert::OK, 0, Alert::OK},
                                           {Alert::YES | Alert::NO, 1, Alert::NO},
                                           {Alert::YES | Alert::NO, 0, Alert::YES},
                                           {Alert::OK | Alert::CANCEL, 1, Alert::CANCEL}}) {
        SCOPED_TRACE(c.flags);
        CloseLog closed;
        const auto alert = Alert::show("Message", "Title", c.flags, nullptr, closed.listener);
        frame();
        EXPECT_EQ(alert->defaultButtonFlag(), Alert::YES) << "the default button flag";
        tap(*alert->buttons()[c.pressed]);
        EXPECT_EQ(closed.detail, static_cast<int>(c.detail));
        EXPECT_FALSE(alert->parent());
    }
    const auto question = Alert::show("Quit?", {}, Alert::YES | Alert::NO);
    frame();
    ASSERT_TRUE(question->defaultButton());
    EXPECT_EQ(question->defaultButton()->label(), Alert::YES_LABEL);
}

TEST_F(AlertTest, TheStaticSizesApplyOnlyAboveZero)
{
    const Alert::Sizes saved = Alert::sizes;
    Alert::sizes.width = 0;
    const auto measured = Alert::show("Short");
    frame();
    EXPECT_EQ(measured->width(), measured->measuredWidth());
    EXPECT_LT(measured->width(), 280);
    EXPECT_NEAR(measured->x() + measured->width() / 2, 180, 1) << "centred at its measured size";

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
    const rt::Value properties = style->properties();
    properties.set("width", 320);
    properties.set("fontSize", 30);
    properties.set("message", "from the theme");
    controller->theme()->styles()->addItem(rt::Value(style));

    const auto alert = Alert::show("from the call");
    frame();
    EXPECT_EQ(alert->width(), 320);
    EXPECT_EQ(alert->message(), "from the call");
    EXPECT_TRUE(alert->getStyle("fontSize").isUndefined()) << "a style, not a property of the alert";
    EXPECT_EQ(alert->x(), (360 - 320) / 2);
}

TEST_F(AlertTest, ANonModalAlertLeavesTheScreenBehindWorking)
{
    const auto alert = Alert::show("Saved", {}, Alert::OK | Alert::NONMODAL);
    frame();
    EXPECT_FALSE(tk::PopUpManager::getInstance().modalLayerOf(alert.get()));
    tap(10, 10);
    EXPECT_EQ(applicationClicks, 1);
    EXPECT_TRUE(shown(alert.get()));
}

TEST_F(AlertTest, TwoAlertsStackTheLatestOnTop)
{
    const auto first = Alert::show("First");
    const auto second = Alert::show("Second");
    frame();
    EXPECT_LT(stage->getChildIndex(first), stage->getChildIndex(second));
    tap(*second->buttons()[0]);
    EXPECT_TRUE(shown(first.get()));
    EXPECT_FALSE(shown(second.get()));
}

TEST_F(AlertTest, TheModuleContextIsTheGivenOneElseTheParentsElseTheApplications)
{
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
    stage->removeChild(application);
    application.reset();
    ASSERT_FALSE(tk::Application::topLevelApplication());
    std::shared_ptr<Alert> alert;
    EXPECT_NO_THROW(alert = Alert::show("Lost", "Title", Alert::YES | Alert::NO));
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->parent());
    EXPECT_EQ(alert->message(), "Lost");
    EXPECT_TRUE(logs.contains("No application to show the alert"));
}

} // namespace
