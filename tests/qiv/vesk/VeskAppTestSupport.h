#pragma once

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/mobile/application/MobileTestSupport.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/VeskClasses.h"
#include "rt/net/HttpClient.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/RenderTestSupport.h"
#include "tk/core/Stage.h"
#include "tk/text/Fonts.h"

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

// The app on a stage of its own that paints, for the app's golden images in
// tests/qiv/vesk/golden: made, shown and past its user document.
struct VeskScreenTest : VeskAppTest {
    std::unique_ptr<tk::Stage> screen;

    void SetUp() override
    {
        VeskAppTest::SetUp();
        ASSERT_TRUE(tk::Fonts::hasFamily(tk::Fonts::SANS_FAMILY)) << "fonts-wqy-microhei is not installed";
        screen = std::make_unique<tk::Stage>(QSizeF(360, 640), 1);
        vesk = rt::make<qiv::vesk::Vesk>();
        vesk->setServer(rt::Value(server.baseUrl()));
        vesk->setPercentWidth(100);
        vesk->setPercentHeight(100);
        screen->root()->addChild(vesk);
        frame();
        deliverModel();
        frame();
    }
    void TearDown() override
    {
        settle();
        screen->root()->removeChild(vesk);
        VeskAppTest::TearDown();
    }
    static void expectGolden(const QImage& image, const QString& name)
    {
        tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/qiv/vesk/golden"), image, name);
    }
};

} // namespace veskest
