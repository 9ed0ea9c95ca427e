/*
 * Provides a stage with one application filling it, a clock that tests advance by hand, and
 * helpers to tap, to look up pop-ups and to write down events. Time moves for a test when it calls
 * frame(), so work waiting for the next frame is done only after such a call. Setup runs the base
 * fixture first and teardown runs it last, with the remaining pop-ups removed in between.
 */
#pragma once

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/navigation/Navigation.h"
#include "rt/core/Class.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "tk/controls/Button.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/PopUpEvent.h"
#include "tk/popups/Alert.h"
#include "tk/popups/PopUpManager.h"

namespace uitest {

// A phone-sized stage holding the top-level application, whose clicks are
// counted, on the test clock. Pop-ups left open are taken away at the end.
struct PopUpTest : UiTest {
    // Members are constructed in the order they are declared, so the clock is in place before the
    // stage is made and outlasts it on destruction.
    rt::TestClock clock;
    rt::LogCapture logs{rt::LogLevel::Warn};
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<tk::Application> application;
    int applicationClicks = 0;

    void SetUp() override
    {
        UiTest::SetUp();
        application = rt::make<tk::Application>();
        stage->setStageSize(360, 640);
        application->setPercentWidth(100);
        application->setPercentHeight(100);
        stage->addChild(application);
        // Lets a test tell whether a tap got through to the application or was held back by a
        // pop-up above it.
        application->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener::function([this](const rt::EventPtr&) { ++applicationClicks; }));
        frame();
    }
    void TearDown() override
    {
        // Fails any test during which a captured warning said so, even if the test's own checks
        // passed.
        EXPECT_FALSE(logs.contains("did not settle"));
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
        UiTest::TearDown();
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    void tap(double x, double y)
    {
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
    void tap(const tk::DisplayObject& object)
    {
        // Takes the centre in the object's own coordinates and maps it to the stage. An unscaled
        // 40 by 20 object placed at (100, 50) on the stage is tapped at (120, 60).
        const QPointF centre = object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
        tap(centre.x(), centre.y());
    }
    bool shown(const tk::UIComponent* popUp) const { return tk::PopUpManager::getInstance().isShown(popUp); }

    // What a view or its wrapper hears of the view manager's events, in
    // order: "close:action[:<entry's target>][:<data class>]" (and so
    // "open:…" and "closeView:…"), "close:popup:commit|cancel:<data class>"
    // for a pop-up's own close and "close:window" for any other close.
    static void recordWrapperEvents(const std::shared_ptr<rt::EventDispatcher>& on, std::vector<QString>& heard)
    {
        using os::ui::mvc::ViewManager;
        // The listeners keep a reference to the caller's vector, so it must live as long as events
        // can still arrive from this dispatcher.
        for (const QString& type : {ViewManager::CLOSE, ViewManager::CLOSE_VIEW, ViewManager::OPEN})
            on->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) {
                                     // The event's class decides the form, and a pop-up's own
                                     // close is recognised first. Such an event must carry an
                                     // object as its data, because the class name is taken from
                                     // it.
                                     if (const auto popUp = std::dynamic_pointer_cast<tk::PopUpEvent>(e)) {
                                         heard.push_back(
                                             e->type() + QStringLiteral(":popup:") +
                                             (popUp->commit ? QStringLiteral("commit:") : QStringLiteral("cancel:")) +
                                             popUp->data.objectPtr()->getClass().name());
                                         return;
                                     }
                                     const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(e);
                                     if (!action) {
                                         heard.push_back(e->type() + QStringLiteral(":window"));
                                         return;
                                     }
                                     QString detail = e->type() + QStringLiteral(":action");
                                     // Both parts are optional and are left out, not written
                                     // empty. An open whose entry has the target "home" and which
                                     // carries no data object is recorded as "open:action:home".
                                     if (const auto entry = action->context().as<os::ui::navigation::Navigation>())
                                         detail += u':' + entry->target().toString();
                                     if (const rt::Object* data = action->data().objectPtr())
                                         detail += u':' + data->getClass().name();
                                     heard.push_back(detail);
                                 }));
    }

    // The alerts on the screen, oldest first.
    static std::vector<std::shared_ptr<tk::Alert>> alerts()
    {
        std::vector<std::shared_ptr<tk::Alert>> found;
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (auto alert = std::dynamic_pointer_cast<tk::Alert>(popUp))
                found.push_back(alert);
        return found;
    }
    // Presses the alert's button of that label.
    void press(const tk::Alert& alert, const QString& label)
    {
        // An alert raised just before has to be laid out first, or the centre of its button would
        // be worked out from unfinished sizes.
        frame();
        // The first button with the label wins. If none has it, the test is marked as failed but
        // goes on, as the helper does not throw.
        for (const auto& button : alert.buttons())
            if (button->label() == label)
                return tap(*button);
        ADD_FAILURE() << "no button " << label.toStdString();
    }
};

} // namespace uitest
