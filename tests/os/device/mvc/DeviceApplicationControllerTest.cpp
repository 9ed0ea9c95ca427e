// The device controller's start, exit and cancelled sign-in; quits are
// recorded through the runtime's injectable quit.

#include "os/device/mvc/DeviceApplicationController.h"

#include "../DeviceTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/ui/control/Image.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/collections/IList.h"
#include "rt/core/PlainObject.h"
#include "rt/system/ApplicationInfo.h"
#include "rt/system/Lifecycle.h"
#include "tk/controls/ContentCache.h"
#include "tk/popups/Alert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using os::device::mvc::DeviceApplicationController;

// Keeps the questions it is asked and the order of the exit's steps.
class TestController : public DeviceApplicationController {
public:
    // One recorded call of showQuestion(). The answer callback is kept with the texts, so a case
    // can decide later, and separately for each question, what the user chose.
    struct Question {
        QString message;
        QString title;
        std::uint32_t flags;
        Answer answer;
    };
    std::vector<Question> questions;

protected:
    // Stores the question and returns without calling answer, so exit() comes back while the
    // decision is still open.
    void showQuestion(const QString& message, const QString& title, std::uint32_t flags, const Answer& answer) override
    {
        questions.push_back({message, title, flags, answer});
    }
};

// Opens nothing: the forms are not what these cases look at.
class SilentViewManager : public os::ui::mvc::ViewManager {
public:
    // Hands back the view value it was given, so a caller still gets a result although no form
    // appears.
    rt::Value open(const rt::Value& view, const rt::Value&, const rt::Value&, const rt::Value&, const rt::Value&,
                   const rt::Value&, const rt::Value&, const rt::Value&) override
    {
        return view;
    }
};

struct DeviceApplicationControllerTest : devicetest::DeviceTest {
    std::shared_ptr<TestController> app;
    // At each quit: whether the temporary directory and the image cache were already gone.
    QStringList quits;
    QString temp;

    void SetUp() override
    {
        DeviceTest::SetUp();
        rt::ApplicationInfo::setUrl(QString());
        // Replaced before the controller exists, so that no case reaches a real form through the
        // view manager.
        os::ui::mvc::ViewManager::setInstance(rt::make<SilentViewManager>());
        app = rt::make<TestController>();
        app->setName(QStringLiteral("vesk"));
        // tempDirectory() makes the directory on demand and makes another one after a deletion.
        // The path is therefore read once here; asking for it again in the quit handler would find
        // a new directory and report "kept".
        temp = os::device::persistence::FileManager::getInstance()->tempDirectory()->nativePath();
        // Runs at the moment of the quit, so each entry shows what had been cleaned up by then,
        // and the length of the list is the number of quits. A quit after a full cleanup gives
        // "temp gone, cache 0".
        rt::Lifecycle::setQuitHandler([this] {
            quits << QStringLiteral("temp %1, cache %2")
                         .arg(QDir(temp).exists() ? "kept" : "gone")
                         .arg(os::ui::control::Image::imageCache().cacheEntryCount());
        });
    }
    void TearDown() override
    {
        app.reset();
        rt::ApplicationInfo::reset();
        DeviceTest::TearDown();
    }
};

TEST_F(DeviceApplicationControllerTest, AForcedExitCleansUpAndQuitsWithoutAsking)
{
    // The quit is recorded before exit() returns; nothing has to be answered or waited for.
    EXPECT_TRUE(app->exit(true));
    EXPECT_TRUE(app->questions.empty());
    EXPECT_EQ(quits, QStringList({"temp gone, cache 0"}));
}

TEST_F(DeviceApplicationControllerTest, AnExitAsksAndQuitsOnlyOnYes)
{
    // Two exits leave two open questions, each with its own callback. The first is answered No and
    // the second Yes, which also shows that a No does not block a later exit.
    EXPECT_TRUE(app->exit());
    EXPECT_TRUE(app->exit());
    ASSERT_EQ(app->questions.size(), 2u);
    EXPECT_EQ(app->questions[0].message, QStringLiteral("是否退出应用?"));
    EXPECT_EQ(app->questions[0].title, QStringLiteral("退出应用"));
    EXPECT_EQ(app->questions[0].flags, tk::Alert::YES | tk::Alert::NO);
    EXPECT_TRUE(quits.isEmpty()) << "answered later";
    app->questions[0].answer(tk::Alert::NO);
    EXPECT_TRUE(quits.isEmpty());
    EXPECT_TRUE(QDir(temp).exists()) << "No leaves everything as it was";
    app->questions[1].answer(tk::Alert::YES);
    EXPECT_EQ(quits, QStringList({"temp gone, cache 0"}));
}

TEST_F(DeviceApplicationControllerTest, ACancelledSignInQuitsOnlyWhenOneIsRequired)
{
    const auto manager = os::ui::security::SecurityManager::getInstance();
    app->login();
    // Nobody has signed in when LOGIN is sent by hand, and that is how the case plays a cancelled
    // sign-in.
    manager->dispatchEvent(rt::makeEvent<os::ui::event::ServiceEvent>(os::ui::security::SecurityManager::LOGIN));
    EXPECT_TRUE(quits.isEmpty()) << "no anonymous request either: nothing follows";

    // The same two steps now lead to a quit. No question is answered here, so this exit does not
    // wait for one, yet it cleans up like the others.
    app->setAuthentication(rt::Value(QStringLiteral("required")));
    app->login();
    manager->dispatchEvent(rt::makeEvent<os::ui::event::ServiceEvent>(os::ui::security::SecurityManager::LOGIN));
    EXPECT_EQ(quits, QStringList({"temp gone, cache 0"}));
}

TEST_F(DeviceApplicationControllerTest, InitRunsInTheBackgroundAndLeavesTheRequestToTheProbe)
{
    runOn(kerneltest::platform("linux"));
    loadContext();
    QTemporaryDir pages;
    QFile page(pages.filePath(QStringLiteral("ping.txt")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("up");
    // Closing flushes the buffered bytes, so the server finds the whole page on disk.
    page.close();
    devserver::DevServerOptions options;
    options.staticRoot = pages.path();
    devserver::DevServer server(options);
    ASSERT_TRUE(server.start());
    int requests = 0;
    os::ui::security::SecurityManager::getInstance()->addEventListener(
        os::ui::security::SecurityManager::USER, rt::Listener::function([&](const rt::EventPtr&) { ++requests; }));
    // The server has to be set before the context is completed, since the first request for the
    // user is made in that phase.
    app->setServer(rt::Value(server.baseUrl()));
    app->completeApplicationContext(); // listens to the probe's "networkChange"
    devservertest::waitUntil([&] { return requests == 1; });
    ASSERT_EQ(requests, 1) << "the context phase asks once with the preset server";

    // The network is added only after the first request has been counted, so that request cannot
    // come from a probe.
    const auto network = os::kernel::Kernel::networkManager();
    network->networks()->addItem(rt::Value(
        rt::PlainObject::create({{QStringLiteral("name"), rt::Value(QStringLiteral("lan"))},
                                 {QStringLiteral("uri"), rt::Value(server.baseUrl() + QStringLiteral("/ping.txt"))}})));
    EXPECT_TRUE(app->init()) << "a probe started";
    EXPECT_TRUE(rt::Lifecycle::runInBackground());
    // The event loop has not been run since init(), so the probe's answer cannot have arrived.
    EXPECT_EQ(requests, 1) << "not yet";
    ASSERT_TRUE(devservertest::waitUntil([&] { return requests == 2; })) << "after the probe's networkChange";
    EXPECT_EQ(network->network().toString(), QStringLiteral("lan"));

    // The exiting notice now asks the exit question.
    const std::size_t asked = app->questions.size();
    // Returns true although the question is still unanswered; the new question is counted from
    // `asked`, so earlier ones do not matter.
    EXPECT_TRUE(rt::Lifecycle::notifyExiting()) << "not held back";
    ASSERT_EQ(app->questions.size(), asked + 1);
    EXPECT_EQ(app->questions.back().message, QStringLiteral("是否退出应用?"));
}

} // namespace
