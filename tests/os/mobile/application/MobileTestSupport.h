#pragma once

#include "os/mobile/MobileClasses.h"
#include "os/mobile/application/MobileApplication.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/mobile/application/MobileApplicationSkin.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/loop/Loop.h"
#include "rt/loop/TestClock.h"
#include "rt/xml/Xml.h"
#include "tk/display/StageRoot.h"

namespace mobiletest {

using os::mobile::application::MobileApplication;
using os::mobile::application::MobileApplicationController;
using os::mobile::application::MobileApplicationSkin;
namespace ui_controller = os::ui::mvc::controller;

// The shell's controller, told of the application model's arrival as the
// security manager's reply to the model request tells it: a user document
// with no `application` element, so that the metamodel keeps what the case
// gave it.
struct ArrivingController : MobileApplicationController {
    using MobileApplicationController::MobileApplicationController;
    void arrive()
    {
        auto reply = rt::make<os::ui::rpc::Operation>();
        reply->setResult(rt::Value(rt::Xml::parse(QStringLiteral("<user name=\"tester\"/>"))));
        applicationModelCompleteHandler(rt::makeEvent<os::ui::event::ServiceEvent>(
            QStringLiteral("user"), rt::Value::null(), rt::Value::null(), reply));
    }
};

// The shell with an ArrivingController.
struct ArrivingShell : MobileApplication {
    std::shared_ptr<ui_controller::IController> createController() override
    {
        return rt::make<ArrivingController>(toValue());
    }
};

// A phone-sized stage on the test clock, and the shell on it once shown.
struct ShellTest : uitest::UiTest {
    rt::TestClock clock;
    tk::StageRootPtr stage = rt::make<tk::StageRoot>();
    std::shared_ptr<MobileApplication> shell;

    void SetUp() override
    {
        UiTest::SetUp();
        os::mobile::registerMobileClasses();
        stage->setStageSize(360, 640);
    }

    void show(const std::shared_ptr<MobileApplication>& application = rt::make<ArrivingShell>())
    {
        shell = application;
        shell->setPercentWidth(100);
        shell->setPercentHeight(100);
        stage->addChild(shell);
        frame();
    }
    void frame() { clock.advance(rt::Loop::FRAME_INTERVAL); }
    std::shared_ptr<MobileApplicationSkin> skin() const
    {
        return std::dynamic_pointer_cast<MobileApplicationSkin>(shell->skin());
    }
    std::shared_ptr<MobileApplicationController> controller() const { return shell->applicationController(); }
    // The model's arrival at the shown shell's controller.
    void modelArrives() const { std::dynamic_pointer_cast<ArrivingController>(controller())->arrive(); }

    // The application model's reply as the security manager hands it to any
    // controller past its context phase: a user document (by default one
    // that names no application, so the metamodels stay as they are).
    static void deliverModel(const QString& document = QStringLiteral("<user/>"))
    {
        using os::ui::security::SecurityManager;
        auto operation = rt::make<os::ui::rpc::Operation>(nullptr, QStringLiteral("getUserXML"));
        operation->setResult(rt::Value(document));
        SecurityManager::getInstance()->dispatchEvent(rt::makeEvent<os::ui::event::ServiceEvent>(
            SecurityManager::USER, rt::Value::null(), rt::Value::null(), operation));
    }
};

} // namespace mobiletest
