/*
 * Drives a sign-in controller against a fake security service and checks what it sends, what it
 * keeps in the settings and the encrypted store, and when it signs in unasked. Requests show up in
 * the service's list of calls; their outcomes are played by events dispatched on the shared
 * security manager, because the fake never answers. Settings, store and manager outlive a single
 * controller, so a screen opened later in a test meets what an earlier one left behind. The
 * service has to be installed before a screen opens, since creation alone can trigger a sign-in.
 */
#include "os/zarn/security/acl/controller/UserLoginController.h"

#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/security/SecurityService.h"
#include "os/zarn/ZarnTestSupport.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "tk/containers/Group.h"

namespace {

using os::ui::security::SecurityManager;
using os::zarn::security::acl::controller::UserLoginController;

// Records the sign-ins that reach the service and answers none of them.
class RecordingSecurityService : public os::ui::security::SecurityService {
public:
    // The returned operation carries neither result nor fault, so a sign-in stays pending until a
    // test calls loginEnded(). The fifth argument is ignored.
    os::ui::rpc::IOperationPtr login(const QString& classification, const QString& domain, const QString& username,
                                     const QString& password, const rt::Value&) override
    {
        // One string per call lets a test compare all four values at once, for example
        // "user|qiv|demo|demo".
        calls << classification + u'|' + domain + u'|' + username + u'|' + password;
        return createOperation(QStringLiteral("login"));
    }
    // Set by the tests through signedIn; recording a login does not change it.
    bool authenticated() const override { return signedIn; }
    QStringList calls;
    bool signedIn = false;
};

struct UserLoginControllerTest : zarntest::ZarnTest {
    std::shared_ptr<RecordingSecurityService> service;
    std::shared_ptr<UserLoginController> login;

    void SetUp() override
    {
        ZarnTest::SetUp();
        service = rt::make<RecordingSecurityService>();
        SecurityManager::getInstance()->setSecurityService(service);
        login = rt::make<UserLoginController>();
    }

    static rt::Value setting(const QString& key) { return os::ui::Surface::persistenceManager()->getProperty(key); }
    static void setSetting(const QString& key, const rt::Value& value)
    {
        os::ui::Surface::persistenceManager()->setProperty(key, value);
    }
    // An absent entry gives nullopt, which stays distinct from a stored empty password.
    static std::optional<QString> passwordRemembered()
    {
        const auto stored = rt::EncryptedLocalStore::getItem(QStringLiteral("password"));
        return stored ? std::optional<QString>(QString::fromUtf8(*stored)) : std::nullopt;
    }
    // What a sign-in screen does before login().
    static void fill(UserLoginController& controller, const QString& password = QStringLiteral("demo"))
    {
        controller.setClassification(QStringLiteral("user"));
        controller.setDomain(QStringLiteral("qiv"));
        controller.setRememberPassword(true);
        controller.setAutoLogin(true);
        controller.setUsername(QStringLiteral("demo"));
        controller.setPassword(password);
    }
    // A sign-in screen created now: its controller hears the creation.
    std::shared_ptr<UserLoginController> openScreen()
    {
        const auto screen = rt::make<tk::Group>();
        auto controller = rt::make<UserLoginController>(rt::toValue(screen));
        screen->dispatchEvent(rt::make<rt::Event>(QStringLiteral("creationComplete")));
        return controller;
    }
    // The security manager's "login" for an operation that ended with that fault.
    static void loginEnded(const rt::Value& fault)
    {
        // The fault is put on the operation before the event goes out, because listeners run
        // during the dispatch and must already find it there. A null fault plays a successful
        // sign-in.
        const auto operation = rt::make<os::ui::rpc::Operation>();
        operation->dispatchFault(fault);
        SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(
            SecurityManager::LOGIN, rt::Value::null(), rt::Value::null(), operation));
    }
    static void logoutEnded()
    {
        SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(SecurityManager::LOGOUT));
    }
};

TEST_F(UserLoginControllerTest, ALoginRemembersTheAutomaticSignInAndAFailureForgetsIt)
{
    fill(*login);
    login->login();
    EXPECT_TRUE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_TRUE(passwordRemembered());
    loginEnded(rt::Value::null());
    EXPECT_TRUE(setting(UserLoginController::AUTO_LOGIN).toBoolean()) << "a sign-in without fault changes nothing";
    // The failure drops the automatic sign-in and the stored password together, yet keeps the wish
    // to remember passwords, so a corrected login can store one again.
    loginEnded(rt::Value("refused"));
    EXPECT_FALSE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(passwordRemembered());
    EXPECT_TRUE(setting(UserLoginController::REMEMBER_PASSWORD).toBoolean());
    EXPECT_EQ(login->password(), "demo") << "the fields in memory stay";
}

TEST_F(UserLoginControllerTest, ASignOutForgetsTheAutomaticSignInAndThePassword)
{
    fill(*login);
    login->login();
    // Signing out goes further than a failed login: it also clears the remember flag and the
    // controller's own password and flags. Name, classification and domain stay.
    logoutEnded();
    EXPECT_FALSE(setting(UserLoginController::AUTO_LOGIN).toBoolean());
    EXPECT_FALSE(setting(UserLoginController::REMEMBER_PASSWORD).toBoolean());
    EXPECT_FALSE(passwordRemembered());
    EXPECT_EQ(setting(UserLoginController::USERNAME).toString(), "demo");
    EXPECT_EQ(setting(UserLoginController::USER_CLASSIFICATION).toString(), "user");
    EXPECT_EQ(setting(UserLoginController::USER_DOMAIN).toString(), "qiv");
    EXPECT_FALSE(login->autoLogin());
    EXPECT_FALSE(login->rememberPassword());
    EXPECT_TRUE(login->password().isEmpty());
    // The next screen shows the name and signs in by itself no more.
    const auto next = openScreen();
    EXPECT_EQ(next->username(), "demo");
    // The one call is the login() at the top; the new screen added none.
    EXPECT_EQ(service->calls.size(), 1);
}

TEST_F(UserLoginControllerTest, ANewScreenSignsInByItselfOnlyWithACompleteRememberedSignIn)
{
    // Each row from the third on changes one thing in the complete sign-in of the second row. An
    // undefined autoLogin or a null text means that nothing is stored for it.
    const struct {
        const char* what;
        rt::Value autoLogin;
        const char* username;
        const char* password;
        bool authenticated;
        bool signsIn;
    } cases[] = {
        {"a fresh installation", rt::Value(), nullptr, nullptr, false, false},
        {"everything remembered", rt::Value(true), "demo", "demo", false, true},
        {"nothing stored for autoLogin: the default", rt::Value(), "demo", "demo", false, true},
        {"already signed in", rt::Value(true), "demo", "demo", true, false},
        {"automatic sign-in off", rt::Value(false), "demo", "demo", false, false},
        {"no password", rt::Value(true), "demo", nullptr, false, false},
        {"no user name", rt::Value(true), nullptr, "demo", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Null is written even for a missing value, to wipe what the row before stored under the
        // same key.
        setSetting(UserLoginController::AUTO_LOGIN, c.autoLogin.isUndefined() ? rt::Value::null() : c.autoLogin);
        setSetting(UserLoginController::USERNAME, c.username ? rt::Value(c.username) : rt::Value::null());
        setSetting(UserLoginController::USER_CLASSIFICATION, rt::Value("user"));
        setSetting(UserLoginController::USER_DOMAIN, rt::Value("qiv"));
        // The store keeps its entry from row to row, so a row without a password has to remove it
        // explicitly.
        if (c.password)
            rt::EncryptedLocalStore::setItem(QStringLiteral("password"), QByteArray(c.password));
        else
            rt::EncryptedLocalStore::removeItem(QStringLiteral("password"));
        // Must be set before the screen opens, because the controller decides during creation
        // whether to sign in.
        service->signedIn = c.authenticated;
        service->calls.clear();
        const auto screen = openScreen();
        EXPECT_EQ(service->calls, c.signsIn ? QStringList{"user|qiv|demo|demo"} : QStringList{});
        // The stored password fills the field even where no sign-in follows, as in the row that is
        // already signed in; only a missing one leaves it empty.
        EXPECT_EQ(screen->password().isEmpty(), c.password == nullptr);
    }
}

TEST_F(UserLoginControllerTest, AnEncryptedSignInSendsTheDigestAndRemembersThePasswordAsTyped)
{
    fill(*login, QStringLiteral("password"));
    login->setEncrypted(true);
    login->login();
    // The service gets the MD5 of "password" as 32 lowercase hex digits, while the store keeps the
    // typed text, which a later screen needs to show and to digest again.
    EXPECT_EQ(service->calls, QStringList{"user|qiv|demo|5f4dcc3b5aa765d61d8327deb882cf99"});
    EXPECT_EQ(passwordRemembered(), QStringLiteral("password"));
    // MD5 works on bytes, so a text outside ASCII also pins the encoding used to turn it into
    // bytes.
    EXPECT_EQ(UserLoginController::md5(QStringLiteral("口令")), "604e28adb9ee6c5c805a156ca4603152");
    EXPECT_FALSE(setting(QStringLiteral("password")).isPresentString()) << "never among the plain settings";

    // Not remembering forgets the stored one; the next screen waits for input.
    login->setEncrypted(false);
    login->setRememberPassword(false);
    login->login();
    EXPECT_EQ(service->calls.last(), "user|qiv|demo|password");
    EXPECT_FALSE(passwordRemembered());
    openScreen();
    // Both calls come from login(); opening the screen adds none because no password is stored any
    // more.
    EXPECT_EQ(service->calls.size(), 2);
}

TEST_F(UserLoginControllerTest, ALegacyPlainPasswordMovesToTheEncryptedStore)
{
    setSetting(UserLoginController::AUTO_LOGIN, rt::Value(true));
    setSetting(UserLoginController::USERNAME, rt::Value("demo"));
    setSetting(UserLoginController::REMEMBER_PASSWORD, rt::Value(true));
    // The password sits among the plain settings here, and nothing is put into the encrypted store
    // by the test.
    setSetting(QStringLiteral("password"), rt::Value("demo"));
    const auto screen = openScreen();
    EXPECT_EQ(screen->password(), "demo");
    EXPECT_EQ(passwordRemembered(), QStringLiteral("demo"));
    EXPECT_TRUE(setting(QStringLiteral("password")).isNullish());
    // The move happens early enough in the creation for the same screen to sign in with the moved
    // password.
    EXPECT_EQ(service->calls.size(), 1);
}

TEST_F(UserLoginControllerTest, AnEmptyNameOrPasswordSendsAndStoresNothing)
{
    // First a name without a password, then a password without a name: either gap alone must stop
    // login().
    login->setUsername(QStringLiteral("demo"));
    login->login();
    login->setUsername(QString());
    login->setPassword(QStringLiteral("demo"));
    login->login();
    EXPECT_TRUE(service->calls.isEmpty());
    // A setting that was never written shows that login() gave up before storing anything, not
    // just before sending.
    EXPECT_TRUE(setting(UserLoginController::AUTO_LOGIN).isNullish());
}

} // namespace
