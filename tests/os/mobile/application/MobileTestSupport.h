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
#include "tk/display/StageRoot.h"

namespace mobiletest {

using os::mobile::application::MobileApplication;
using os::mobile::application::MobileApplicationController;
using os::mobile::application::MobileApplicationSkin;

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

    void show(const std::shared_ptr<MobileApplication>& application = rt::make<MobileApplication>())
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

    // The application model's reply as the security manager hands it to a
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
