/*
 * Follows a push token from the phone's notifier to the application server. The fake notifier
 * hands a token to the controller, which stores it through the persistence manager and uploads it
 * to a development server running in the test process. The fixture gives each case its own storage
 * folder and a started server, and the uploads are read back from the server's own record. Uploads
 * arrive through the event loop, so a case has to wait for them.
 */
#include "os/ui/APNS/APNSController.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "rt/storage/ApplicationStorage.h"
#include "support/FakeRemoteNotifier.h"

#include <QTemporaryDir>

namespace {

using os::ui::APNS::APNSController;
using rpctest::Value;

// A phone whose push service the test plays, against the development server.
struct APNSControllerTest : rpctest::RpcTest {
    devserver::DevServer server;
    testsupport::FakeRemoteNotifier::Installed device;
    QTemporaryDir storage;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        setServer(Value(server.baseUrl()));
    }
    void TearDown() override
    {
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }
    static Value stored()
    {
        return os::kernel::Kernel::persistenceManager()->getProperty(APNSController::DEVICE_TOKEN_KEY);
    }
    // The uploads the server has received once there are `count`.
    QStringList uploads(int count)
    {
        // An expectation, not an assertion, because the method returns a value. After a timeout
        // the shorter list still reaches the caller, whose comparison then shows what is missing.
        EXPECT_TRUE(devservertest::waitUntil([&] { return server.deviceTokens().tokens().size() >= count; }));
        return server.deviceTokens().tokens();
    }
};

TEST_F(APNSControllerTest, WithoutAnyStyleNothingIsRegisteredStoredOrSent)
{
    APNSController::getInstance()->registAPNSListener();
    device->deliverToken(QStringLiteral("t1"));
    EXPECT_TRUE(device->subscriptions.isEmpty());
    EXPECT_TRUE(stored().isNullish());
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(APNSControllerTest, EveryTokenIsStoredAndUploadedWithAnEmptyUserName)
{
    // The styles must be set before the listener is registered: with none, as in the case above,
    // there is no subscription at all.
    device->styles = QStringList{QStringLiteral("alert")};
    const auto apns = APNSController::getInstance();
    apns->registAPNSListener();
    // One available style is enough, and the subscription still asks for all three in a single
    // entry.
    EXPECT_EQ(device->subscriptions, QStringList{"alert,sound,badge"});
    device->deliverToken(QStringLiteral("t1"));
    EXPECT_EQ(uploads(1), QStringList{"t1|||"});
    device->deliverToken(QStringLiteral("t2"));
    EXPECT_EQ(stored().toString(), "t2");
    // A sign-in uploads the stored token with the user's name.
    apns->saveDeviceToken(stored().toString(), QStringLiteral("alice"));
    // Three uploads in total: one for each delivered token with the last field empty, then t2
    // again with the name filled in.
    EXPECT_EQ(uploads(3), (QStringList{"t1|||", "t2|||", "t2|||alice"}));
}

} // namespace
