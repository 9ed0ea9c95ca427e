#pragma once

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/mobile/application/MobileTestSupport.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/VeskClasses.h"
#include "rt/net/HttpClient.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"

#include <QTemporaryDir>

#include <limits>

namespace veskest {

// The app itself (the main class and its controller, the process's one
// application controller) on a phone-sized stage on the test clock, against
// the development server, with settings in a folder of their own.
struct VeskAppTest : mobiletest::ShellTest {
    // The clock moves a frame at every turn of the loop while a test waits
    // for the server, so that its time runs ahead of the network's: neither
    // side's idle limit may end a connection that is only slow in real time.
    static devserver::DevServerOptions serverOptions()
    {
        devserver::DevServerOptions options;
        options.http.idleTimeoutMs = std::numeric_limits<int>::max() / 2;
        return options;
    }

    devserver::DevServer server{serverOptions()};
    QTemporaryDir storage;
    std::shared_ptr<qiv::vesk::Vesk> vesk;

    void SetUp() override
    {
        ShellTest::SetUp();
        qiv::vesk::registerVeskClasses();
        rt::ApplicationInfo::setUrl(QString());
        rt::ApplicationStorage::setDirectory(storage.path());
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
    }
    void TearDown() override
    {
        settle();
        if (shell)
            stage->removeChild(shell);
        shell.reset();
        vesk.reset();
        rt::ApplicationInfo::reset();
        ShellTest::TearDown();
        rt::ApplicationStorage::reset();
    }

    // Makes the app against the server and shows it; it has initialised.
    void start()
    {
        // Set again after each reset of the process's singletons (runOn).
        rt::HttpClient::Limits limits;
        limits.idleTimeoutMs = 0;
        rt::HttpClient::setLimits(limits);
        vesk = rt::make<qiv::vesk::Vesk>();
        vesk->setServer(rt::Value(server.baseUrl()));
        show(vesk);
    }
    bool waitUntil(const std::function<bool()>& done)
    {
        return devservertest::waitUntil([&] {
            frame();
            return done();
        });
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            devservertest::settle();
            frame();
        }
    }
};

} // namespace veskest
