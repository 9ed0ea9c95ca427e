/*
 * Checks what the login controller keeps on the device around a sign-in: the automatic sign-in and
 * remember-password settings, the user name and the stored password. Both cases start with one
 * sign-in that has everything remembered, then dispatch LOGIN or LOGOUT events at the shared
 * security manager by hand and read the settings and the encrypted store back. A listener on that
 * manager counts the server's answers apart from the hand-made ones, so that the teardown can wait
 * for the sign-in still under way.
 */
#include "os/zarn/controller/UserLoginController.h"

#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/ZarnTestSupport.h"
#include "rt/storage/EncryptedLocalStore.h"

namespace {

using os::ui::security::SecurityManager;
using os::zarn::controller::UserLoginController;

struct UserLoginControllerTest : zarntest::ZarnTest {
    std::shared_ptr<UserLoginController> login;
    // The sign-ins sent to the server, and the answers heard.
    int sent = 0;
    int answered = 0;

    void SetUp() override
    {
        ZarnTest::SetUp();
        login = rt::make<UserLoginController>();
        SecurityManager::getInstance()->addEventListener(
            SecurityManager::LOGIN, rt::Listener::function([this](const rt::EventPtr& e) {
                // While manual is null, an answer that carries an operation adds 1. An event sent
                // by loginEnded carries manual itself and adds 0.
                answered += std::static_pointer_cast<os::ui::event::ServiceEvent>(e)->operation() != manual;
            }));
    }
    void TearDown() override
    {
        // The server's answer to the sign-in, so that no call outlives the case.
        EXPECT_TRUE(waitUntil([this] { return answered >= sent; }));
        ZarnTest::TearDown();
    }

    static rt::Value setting(const QString& key) { return os::ui::Surface::persistenceManager()->getProperty(key); }
    static bool passwordRemembered()
    {
        return rt::EncryptedLocalStore::getItem(QStringLiteral("password")).has_value();
    }
    void rememberEverything()
    {
        login->setUsername(QStringLiteral("demo"));
        login->setPassword(QStringLiteral("demo"));
        login->setRememberPassword(true);
        login->setAutoLogin(true);
        login->login();
        ++sent;
    }
    // The security manager's "login" for an operation that ended with that fault.
    void loginEnded(const rt::Value& fault)
    {
        // Kept in the fixture and assigned before the dispatch, because the counting listener
        // compares the event's operation with it. Otherwise this event would pass for the server's
        // answer and end the teardown's wait too early.
        manual = rt::make<os::ui::rpc::Operation>();
        manual->dispatchFault(fault);
        SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(
            SecurityManager::LOGIN, rt::Value::null(), rt::Value::null(), manual));
    }
    os::ui::rpc::IOperationPtr manual;
};

TEST_F(UserLoginControllerTest, ALoginRemembersTheAutomaticSignInAndAFailureForgetsIt)
{
    // Nothing waits for the server between this and the next checks, so the settings and the
    // password must be stored by the time login() returns.
    rememberEverything();
    EXPECT_TRUE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_TRUE(passwordRemembered());
    loginEnded(rt::Value::null());
    EXPECT_TRUE(setting(UserLoginController::AUTO_LOGIN).toBoolean()) << "a sign-in without fault changes nothing";
    loginEnded(rt::Value("refused"));
    EXPECT_FALSE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(passwordRemembered());
    // A refused sign-in leaves the remember-password choice alone, whereas a sign-out clears it
    // too.
    EXPECT_TRUE(setting(UserLoginController::REMEMBER_PASSWORD).toBoolean());
}

TEST_F(UserLoginControllerTest, ASignOutForgetsTheAutomaticSignInAndThePassword)
{
    rememberEverything();
    SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(SecurityManager::LOGOUT));
    EXPECT_FALSE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(setting(UserLoginController::REMEMBER_PASSWORD).toBoolean());
    EXPECT_FALSE(passwordRemembered());
    // The user name outlives the sign-out; only the password and the two choices go.
    EXPECT_EQ(setting(UserLoginController::USERNAME).toString(), "demo");
}

} // namespace
