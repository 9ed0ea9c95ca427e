// The sign-in form's controller and view; the security manager's sign-in is
// watched through a service double that records what reaches it.

#include "os/ui/security/LoginController.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/FlatLook.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/control/Button.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/EncryptedLocalStore.h"
#include "tk/RenderTestSupport.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"
#include "tk/text/Label.h"

#include <QTemporaryDir>

namespace {

using os::ui::event::ServiceEvent;
using os::ui::security::LoginController;
using os::ui::security::LoginView;
using os::ui::security::SecurityManager;
using os::ui::security::SecurityService;

// Counts the sign-ins that reach the service and answers none of them.
class RecordingSecurityService : public SecurityService {
public:
    // The password parameter is left unnamed, so a sign-in is recorded without it. An entry reads
    // classification, domain and user name joined by bars, for example "user|qiv|alice", and the
    // tests compare that text exactly.
    os::ui::rpc::IOperationPtr login(const QString& classification, const QString& domain, const QString& username,
                                     const QString&, const rt::Value& data) override
    {
        calls << classification + u'|' + domain + u'|' + username;
        application = data.as<rt::Xml>();
        // The operation is handed back with neither a result nor a fault. Whatever a test sees
        // after login() was therefore done by the controller without waiting for an answer.
        return createOperation(QStringLiteral("login"));
    }
    QStringList calls;
    rt::XmlPtr application;
};

// GoogleTest builds a new fixture for each test, so the temporary directory and the recording
// service start out empty every time.
struct LoginControllerTest : rpctest::RpcTest {
    QTemporaryDir storage;
    std::shared_ptr<RecordingSecurityService> service;

    void SetUp() override
    {
        rpctest::RpcTest::SetUp();
        // Set before the test body makes a controller, so that stored settings go into this test's
        // own directory and not into one shared with other runs.
        rt::ApplicationStorage::setDirectory(storage.path());
        service = rt::make<RecordingSecurityService>();
        // The controllers below are never given a service. Their login() reaches this double
        // through the shared manager, so it has to be installed before the first of them signs in.
        SecurityManager::getInstance()->setSecurityService(service);
    }
    void TearDown() override
    {
        rpctest::RpcTest::TearDown();
        // TearDown runs before the fixture's members are destroyed, so the storage stops using the
        // directory while it still exists.
        rt::ApplicationStorage::reset();
    }
    // Returns a controller that is filled in but has sent nothing. The caller decides when login()
    // runs, and that call is what sends and stores.
    static std::shared_ptr<LoginController> filled(const QString& name, const QString& password, bool remember)
    {
        auto controller = rt::make<LoginController>();
        controller->setClassification(QStringLiteral("user"));
        controller->setDomain(QStringLiteral("qiv"));
        controller->setUsername(name);
        controller->setPassword(password);
        controller->setRememberPassword(remember);
        return controller;
    }
    // Looks only in the plain settings. The password has the same key there and in the encrypted
    // store, so a test asks both places to find out where it went.
    static rt::Value setting(const QString& key) { return os::kernel::Kernel::persistenceManager()->getProperty(key); }
};

TEST_F(LoginControllerTest, AnEmptyNameOrPasswordSendsAndStoresNothing)
{
    // Both attempts ask for the password to be remembered, so nothing being stored is due to the
    // empty field and not to an unticked box.
    filled(QString(), QStringLiteral("pw"), true)->login();
    filled(QStringLiteral("alice"), QString(), true)->login();
    EXPECT_TRUE(service->calls.isEmpty());
    // The second attempt did carry the name "alice". Finding no name here shows that the check for
    // empty fields comes before any setting is written.
    EXPECT_TRUE(setting(LoginController::USERNAME).isNullish());
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(LoginController::PASSWORD));
}

TEST_F(LoginControllerTest, ThePasswordIsKeptOnlyEncryptedAndOnlyOnRequest)
{
    filled(QStringLiteral("alice"), QStringLiteral("s3cret"), true)->login();
    ASSERT_EQ(service->calls, QStringList({"user|qiv|alice"}));
    EXPECT_EQ(setting(LoginController::USERNAME).toString(), "alice");
    EXPECT_EQ(setting(LoginController::USER_CLASSIFICATION).toString(), "user");
    EXPECT_EQ(setting(LoginController::USER_DOMAIN).toString(), "qiv");
    EXPECT_TRUE(setting(LoginController::REMEMBER_PASSWORD).toBoolean());
    // The same key is looked up twice, first in the plain settings, where it must be missing, then
    // in the encrypted store, which holds the bytes of the password.
    EXPECT_TRUE(setting(LoginController::PASSWORD).isNullish());
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(LoginController::PASSWORD), QByteArray("s3cret"));

    // A new form shows what was remembered.
    auto next = rt::make<LoginController>();
    next->loadSettings();
    EXPECT_EQ(next->username(), "alice");
    EXPECT_EQ(next->password(), "s3cret");
    EXPECT_TRUE(next->rememberPassword());

    // Unticked: the remembered password goes.
    filled(QStringLiteral("alice"), QStringLiteral("s3cret"), false)->login();
    // The service has not answered this sign-in either, so the old entry is removed by login()
    // itself and not on a successful result.
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(LoginController::PASSWORD));
    auto after = rt::make<LoginController>();
    after->loadSettings();
    EXPECT_TRUE(after->password().isEmpty());
    EXPECT_FALSE(after->rememberPassword());
}

TEST_F(LoginControllerTest, APasswordAnEarlierVersionKeptInTheClearMovesToTheEncryptedStore)
{
    const auto settings = os::kernel::Kernel::persistenceManager();
    settings->setProperty(LoginController::USERNAME, rt::Value("alice"));
    // Puts the password where only a plain setting would be, with no encrypted entry beside it,
    // which is the state the move starts from.
    settings->setProperty(LoginController::PASSWORD, rt::Value("s3cret"));
    auto form = rt::make<LoginController>();
    // Loading does more than read here: it fills the form, writes the encrypted entry and removes
    // the plain one.
    form->loadSettings();
    EXPECT_EQ(form->password(), "s3cret");
    EXPECT_EQ(rt::EncryptedLocalStore::getItem(LoginController::PASSWORD), QByteArray("s3cret"));
    EXPECT_TRUE(setting(LoginController::PASSWORD).isNullish());
    // A newer encrypted one wins, and the clear one goes all the same.
    settings->setProperty(LoginController::PASSWORD, rt::Value("old"));
    // The encrypted store still holds "s3cret" from the load above while the plain setting now
    // says "old". The static call returns the first and deletes the second, so asking for the
    // password also changes the settings.
    EXPECT_EQ(LoginController::rememberedPassword(), QStringLiteral("s3cret"));
    EXPECT_TRUE(setting(LoginController::PASSWORD).isNullish());
}

TEST_F(LoginControllerTest, TheApplicationElementNamesTheApplication)
{
    // The path is cut behind the slash before the last part: "/portal/vesk" gives the category
    // "/portal/", with its closing slash, and the name "vesk". Without a slash there is no
    // category, and empty arguments leave their attributes out.
    EXPECT_EQ(uitest::markup(LoginController::createApplicationXML("", "", "/portal/vesk")),
              "<application category=\"/portal/\" name=\"vesk\"/>");
    EXPECT_EQ(uitest::markup(LoginController::createApplicationXML("", "", "vesk")), "<application name=\"vesk\"/>");
    EXPECT_EQ(uitest::markup(LoginController::createApplicationXML("app", "qiv", "")),
              "<application classification=\"app\" domain=\"qiv\"/>");
}

TEST_F(LoginControllerTest, CancelIsALoginWithNeitherResultNorFault)
{
    std::shared_ptr<ServiceEvent> heard;
    SecurityManager::getInstance()->addEventListener(
        SecurityManager::LOGIN,
        rt::Listener::function([&](const rt::EventPtr& e) { heard = std::static_pointer_cast<ServiceEvent>(e); }));
    auto view = rt::make<LoginView>();
    // The view is on no stage here, so the button must exist and react to a click as soon as the
    // view has been made.
    view->cancelBtn()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    ASSERT_TRUE(heard);
    // A missing operation is what lets a listener tell a cancelled form from a sign-in that was
    // answered, as both arrive as the same LOGIN event.
    EXPECT_FALSE(heard->operation());
    EXPECT_TRUE(heard->result().isNullish());
    EXPECT_TRUE(heard->fault().isNullish());
    EXPECT_TRUE(service->calls.isEmpty());
}

TEST_F(LoginControllerTest, TheViewFollowsItsControllerAndTheTitleTogglesTheRow)
{
    filled(QStringLiteral("alice"), QStringLiteral("s3cret"), true)->login();
    // A new form, once created, shows what was remembered.
    tk::Stage stage(QSizeF(320, 400), 1);
    auto view = rt::make<LoginView>();
    stage.root()->addChild(view);
    // The image is thrown away. The call is needed because rendering creates the view, and the
    // stored values reach the inputs only then.
    stage.renderToImage();
    EXPECT_EQ(view->usernameInput()->text(), "alice");
    EXPECT_EQ(view->passwordInput()->text(), "s3cret");
    EXPECT_EQ(view->classificationInput()->text(), "user");

    const auto controller = view->loginController();
    ASSERT_TRUE(controller);
    // No render follows before the check, so a change in the controller must reach the input at
    // once.
    controller->setUsername(QStringLiteral("bob"));
    EXPECT_EQ(view->usernameInput()->text(), "bob");
    EXPECT_TRUE(view->passwordInput()->displayAsPassword());

    // The row starts hidden, the first click shows it and the second hides it again. Both flags
    // change together, so that a hidden row takes no space in the layout.
    EXPECT_FALSE(view->cdg()->visible());
    view->titleLabel()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_TRUE(view->cdg()->visible());
    EXPECT_TRUE(view->cdg()->includeInLayout());
    view->titleLabel()->dispatchEvent(rt::makeEvent<tk::MouseEvent>(tk::MouseEvent::CLICK));
    EXPECT_FALSE(view->cdg()->visible());
    EXPECT_FALSE(view->cdg()->includeInLayout());
}

// The form as the screenshots show it: the row shown, filled in, the password masked.
void fillTheScreenshotsForm(tk::Stage& stage)
{
    auto view = rt::make<LoginView>();
    view->setStyle("backgroundColor", 0xF4F4F4);
    view->setWidth(320);
    view->setHeight(400);
    // One toggle from the hidden starting state shows the row. A second call would hide it again
    // and change both screenshots.
    view->toggleCdg();
    stage.root()->addChild(view);
    // Created (the stored values, none here, are loaded), then filled in.
    stage.renderToImage();
    const auto controller = view->loginController();
    controller->setClassification(QStringLiteral("user"));
    controller->setDomain(QStringLiteral("qiv"));
    controller->setUsername(QStringLiteral("alice"));
    controller->setPassword(QStringLiteral("s3cret"));
    controller->setRememberPassword(true);
    // An index of -1 means not found: the text that is drawn must not contain the password,
    // although the controller holds it.
    EXPECT_EQ(view->passwordInput()->displayText().indexOf(QStringLiteral("s3cret")), -1);
}

TEST_F(LoginControllerTest, ScreenshotWithTheRowShownAndAMaskedPassword)
{
    tk::Stage stage(QSizeF(320, 400), 1);
    fillTheScreenshotsForm(stage);
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("login_view"));
}

// The same form as the app shows it, the theme sheet's flat skins on the mobile profile.
TEST_F(LoginControllerTest, ScreenshotInTheFlatLook)
{
    // Locals are destroyed in reverse order, so the stage goes before the look, and the look
    // before the clock it was given.
    rt::TestClock clock;
    const uitest::FlatLook look(clock);
    tk::Stage stage(QSizeF(320, 400), 1);
    fillTheScreenshotsForm(stage);
    // Called after the form is filled in and before the picture that is compared, so the image
    // shows the settled state.
    look.settle();
    tkrender::expectMatchesGoldenIn(QStringLiteral(VESK_TESTS_SOURCE_DIR "/os/ui/golden"), stage.renderToImage(),
                                    QStringLiteral("login_view_flat"));
}

} // namespace
