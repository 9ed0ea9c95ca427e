/*
 * Tests the sign-in and sign-out flow of the security controller against the development server. A
 * sign-in opens the login view and remembers the view asked for; the handler then fetches the
 * person, and the result decides whether that view opens or a failure is shown. A sign-out clears
 * local state first, while its event and its record on the server follow later. The fixture writes
 * the events of both into one list, so the tests can compare what happened and in which order.
 */
#include "qiv/vesk/controller/VeskSecurityController.h"

#include "devserver/ServiceException.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/person/vo/UserRecordVO.h"
#include "qiv/vesk/VeskTestSupport.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/usercenter/model/UserCenterModel.h"
#include "qiv/vesk/usercenter/view/UserCenterView.h"
#include "rt/core/Array.h"
#include "tk/core/Application.h"

namespace {

using os::ui::security::SecurityManager;
using qiv::vesk::controller::VeskApplicationController;
using qiv::vesk::controller::VeskSecurityController;

struct VeskSecurityControllerTest : veskest::VeskTest {
    std::shared_ptr<VeskApplicationController> app;
    QStringList heard;

    void SetUp() override
    {
        VeskTest::SetUp();
        app = VeskApplicationController::getInstance();
        app->securityController()->addEventListener(
            VeskSecurityController::USER_LOGGED, rt::Listener::function([this](const rt::EventPtr& e) {
                // The entry carries the owner's name, as in "userLogged:alice", so a test sees who
                // was signed in as well as that someone was.
                heard
                    << e->type() + u':' +
                           std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data().get("owner").toString();
            }));
        SecurityManager::getInstance()->addEventListener(
            SecurityManager::LOGOUT, rt::Listener::function([this](const rt::EventPtr& e) { heard << e->type(); }));
    }
    void TearDown() override
    {
        app.reset();
        VeskTest::TearDown();
    }
    std::shared_ptr<tk::DisplayObject> loginView() const
    {
        return app->securityController()->loginView().as<tk::DisplayObject>();
    }
    // The login view may not exist yet, so it is checked before its parent; a view without a
    // parent is not on screen.
    bool loginViewShown() const { return loginView() && loginView()->parent(); }
};

TEST_F(VeskSecurityControllerTest, TheFetchedPersonDecidesTheSignIn)
{
    // The cases share one controller and server, and their order matters: the fault replaces a
    // server operation that is not put back, so it has to come last.
    const struct {
        const char* what;
        const char* user;
        bool fault;
        bool signedIn;
        QStringList heard;
    } cases[] = {
        {"a person", "alice", false, true, {"userLogged:alice"}},
        {"no person: signed out again", "bob", false, false, {"logout"}},
        {"a fault: no sign-out", "alice", true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // Clears the person of the previous case. Otherwise the wait below would end at once, and
        // the login gate would open the personal centre instead of the login view.
        app->setUserPerson(rt::Value::null());
        if (c.fault)
            server.destinations().add(devserver::PersonDestination::NAME, QStringLiteral("getUserDefaultPerson"),
                                      [](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      });
        signInAs(QString::fromLatin1(c.user));
        const auto opened = rt::make<os::ui::mvc::view::View>();
        app->login(rt::toValue(opened));
        EXPECT_TRUE(loginViewShown());
        app->securityController()->loginHandler();
        // Either outcome ends the wait: a person for a success, an alert for a failure.
        ASSERT_TRUE(waitUntil([&] { return !app->userPerson().isNullish() || !alerts().empty(); }));
        // The sign-out answers later.
        EXPECT_TRUE(waitUntil([&] { return heard.size() >= c.heard.size(); }));
        // Gives surplus events time to arrive, so that the exact comparison below would catch
        // them. This matters most for the fault, where nothing may be heard.
        settle();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(!app->userPerson().isNullish(), c.signedIn);
        EXPECT_EQ(opened->parent() != nullptr, c.signedIn) << "the view asked for opens after the sign-in";
        EXPECT_EQ(loginViewShown(), !c.signedIn);
        EXPECT_EQ(alertMessages().contains(VeskSecurityController::LOGIN_FAILED), !c.signedIn);
        // An alert left open would satisfy the next case's wait before its own answer has come.
        for (const auto& popUp : tk::PopUpManager::getInstance().popUps())
            tk::PopUpManager::getInstance().removePopUp(popUp);
    }
    // The sign-in record of the person.
    const auto& records = server.persons().records();
    // Three sign-ins leave one record, because just the first case ended with a person.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].operation, "saveLoginUserRecord");
    EXPECT_EQ(records[0].record.get("userId").toString(), "1");
    EXPECT_EQ(records[0].record.get("device").toString(), "windows");
}

TEST_F(VeskSecurityControllerTest, SignedInTheLoginGateOpensThePersonalCentre)
{
    app->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    // The view passed in is a plain one and must be ignored: with a person set, the gate opens the
    // personal centre instead.
    app->login(rt::toValue(rt::make<os::ui::mvc::view::View>()));
    ASSERT_EQ(application->numElements(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<qiv::vesk::usercenter::view::UserCenterView>(application->getElementAt(0)));
    EXPECT_FALSE(loginViewShown());
}

TEST_F(VeskSecurityControllerTest, LoginWithoutAViewStillClosesTheLoginView)
{
    signInAs(QStringLiteral("alice"));
    app->login(rt::Value::null());
    app->securityController()->loginHandler();
    ASSERT_TRUE(waitUntil([&] { return !app->userPerson().isNullish(); }));
    EXPECT_FALSE(loginViewShown());
    // With no view to open, the sign-in still completes and adds nothing to the application.
    EXPECT_EQ(application->numElements(), 0);
}

TEST_F(VeskSecurityControllerTest, TwoRunsOfOneSignInFetchOnce)
{
    signInAs(QStringLiteral("alice"));
    // The login view's "loginResult" and the home screen's "userAutoLogin".
    app->securityController()->loginHandler();
    // Comes before the first fetch has been answered, so the person is still null and cannot be
    // what stops the second run.
    app->dispatchEvent(rt::make<rt::Event>(VeskApplicationController::USER_AUTO_LOGIN));
    ASSERT_TRUE(waitUntil([&] { return !app->userPerson().isNullish(); }));
    // A second fetch could answer later than the first, so the counts are read after things have
    // settled.
    settle();
    EXPECT_EQ(server.persons().fetches(), 1);
    EXPECT_EQ(heard, QStringList{"userLogged:alice"});
}

TEST_F(VeskSecurityControllerTest, LogoutClearsAtOnceInItsOrder)
{
    const auto centre = qiv::vesk::usercenter::model::UserCenterModel::getInstance();
    // Empty arrays are not null, so the checks below can tell a list that was cleared from one
    // that was never set.
    centre->setBroadcastList(rt::Value(rt::Array::create()));
    centre->setHistoricalRecordList(rt::Value(rt::Array::create()));
    app->setUserPerson(
        devserver::PersonDestination::createPerson(rt::Value(1), QStringLiteral("alice"), rt::Value("1")));
    app->logout();
    // Checked without a wait: the local state must be gone by the time logout returns, before the
    // server has answered.
    EXPECT_TRUE(app->userPerson().isNullish());
    EXPECT_TRUE(centre->broadcastList().isNullish());
    EXPECT_TRUE(centre->historicalRecordList().isNullish());
    ASSERT_TRUE(waitUntil([&] { return heard.contains("logout") && !server.persons().records().isEmpty(); }));
    EXPECT_EQ(server.persons().records()[0].operation, "saveLogoutUserRecord");
    // The record still names user 1 although the person is already cleared, so the id has to be
    // taken before the clearing.
    EXPECT_EQ(server.persons().records()[0].record.get("userId").toString(), "1");
}

TEST_F(VeskSecurityControllerTest, LogoutWithNobodySignedInSendsNoRecord)
{
    app->logout();
    ASSERT_TRUE(waitUntil([&] { return heard.contains("logout"); }));
    // A record that should not exist cannot be waited for, so the test lets pending work finish
    // before it looks.
    settle();
    EXPECT_TRUE(server.persons().records().isEmpty());
}

} // namespace
