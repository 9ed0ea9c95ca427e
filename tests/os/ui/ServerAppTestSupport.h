#pragma once

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/security/User.h"
#include "os/ui/window/Notice.h"
#include "os/ui/window/WindowTestSupport.h"
#include "rt/loop/TestClock.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"

#include <QTemporaryDir>

namespace uitest {

// Runs the loop (deferred calls on the test clock included) until `done` holds.
inline bool waitUntil(rt::TestClock& clock, const std::function<bool()>& done)
{
    return devservertest::waitUntil([&] {
        clock.advance(0);
        return done();
    });
}

// Runs the loop until the server has nothing more to answer.
inline void settle(rt::TestClock& clock)
{
    for (int i = 0; i < 5; ++i) {
        devservertest::settle();
        clock.advance(0);
    }
}

// The application "vesk" on a phone-sized stage, on the test clock, whose
// application server is the development server (a web profile, so that
// every call goes to it), with settings in a folder of its own.
struct ServerAppTest : PopUpTest {
    devserver::DevServer server;
    QTemporaryDir storage;
    std::shared_ptr<os::ui::application::ApplicationModel> model;
    std::shared_ptr<os::ui::mvc::XmlApplicationController> controller;

    void SetUp() override
    {
        PopUpTest::SetUp();
        runOn(kerneltest::webPlatform());
        registerClasses();
        rt::ApplicationInfo::setUrl(QString());
        rt::ApplicationStorage::setDirectory(storage.path());
        model = rt::make<os::ui::application::ApplicationModel>();
        publish(QStringLiteral("<application name=\"vesk\"/>"));
        controller = rt::make<os::ui::mvc::XmlApplicationController>(rt::Value::null(), rt::toValue(model));
        model->setProfile(os::kernel::core::Core::WEB);
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        model->applicationMetamodel()->setServer(rt::Value(server.baseUrl()));
    }
    // The classes of the layers under test, before the application is made.
    virtual void registerClasses() {}
    void TearDown() override
    {
        // Calls still out are answered while the server runs, so that none
        // holds its caller past the case.
        settle();
        controller.reset();
        rt::ApplicationInfo::reset();
        PopUpTest::TearDown();
        rt::ApplicationStorage::reset();
    }

    // The application model's `application` element, the server kept.
    void publish(const QString& application)
    {
        const rt::Value server = model->applicationMetamodel() ? model->applicationMetamodel()->server() : rt::Value();
        model->setXML(uitest::xml(QStringLiteral("<model><view>") + application + QStringLiteral("</view></model>")));
        if (!server.isNullish())
            model->applicationMetamodel()->setServer(server);
    }
    // The operating system for the rest of the case, singletons kept.
    void runAs(const char* os)
    {
        capabilities.reset();
        capabilities.emplace(kerneltest::platform(os));
    }
    // The principal the security manager's sign-in would have set.
    void signInAs(const QString& name)
    {
        const auto user = rt::make<os::ui::security::User>();
        user->setName(name);
        controller->setPrincipal(rt::toValue(user));
    }
    // Runs the loop (deferred calls included) until `done` holds.
    bool waitUntil(const std::function<bool()>& done) { return uitest::waitUntil(clock, done); }
    void settle() { uitest::settle(clock); }
    // The messages of the notices on the screen, oldest first.
    static QStringList noticeMessages()
    {
        QStringList messages;
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            if (const auto notice = std::dynamic_pointer_cast<os::ui::window::Notice>(popUp))
                messages << notice->message();
        return messages;
    }
    // Takes every pop-up off the screen.
    static void clearPopUps()
    {
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
    }
    static QStringList alertMessages()
    {
        QStringList messages;
        for (const auto& alert : alerts())
            messages << alert->message();
        return messages;
    }
};

} // namespace uitest
