// The session against the development server, both in this process on one
// event loop.

#include "os/ui/security/SecurityManager.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "devserver/ServiceException.h"
#include "os/ui/rpc/RpcTestSupport.h"
#include "os/ui/security/SecurityService.h"
#include "os/ui/security/SignInVerifier.h"
#include "os/ui/window/WaitingWindow.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/Loop.h"
#include "rt/remoting/Fault.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/storage/EncryptedLocalStore.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace rpctest;
using devservertest::waitUntil;
using os::ui::security::SecurityManager;
using os::ui::security::SecurityService;
using os::ui::window::WaitingWindow;

// Holds characters beyond ASCII and a space, 11 bytes in UTF-8 for 7 characters, so a sign-in with
// it also shows that the text survives the way to the server unchanged.
const QString ALICE_PASSWORD = QString::fromUtf8("秘密 pass");

// Gives the message when the value holds a Fault and the value's own text otherwise, so the
// callers can search either form in the same way.
QString faultText(const Value& fault)
{
    const auto f = fault.as<rt::remoting::Fault>();
    return f ? f->faultString() : fault.toString();
}

TEST(SecurityNamesTest, TheSignInNameIsTheAddressPercentEncoded)
{
    // The address is classification, colon, domain, slash, name, with the colon encoded as %3A and
    // the slash as %2F. The colon goes when the classification is empty, but the slash stays even
    // when only the name is left, as in "%2Falice".
    const struct {
        const char* classification;
        const char* domain;
        const char* name;
        const char* encoded;
    } cases[] = {
        {"user", "qiv", "alice", "user%3Aqiv%2Falice"},
        {"", "qiv", "alice", "qiv%2Falice"},
        {"user", "", "alice", "user%3A%2Falice"},
        {"", "", "alice", "%2Falice"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecurityService::encodeSignInName(c.classification, c.domain, c.name), c.encoded) << c.encoded;
    // Beyond ASCII, each UTF-8 byte; the marks of a URI component stay.
    EXPECT_EQ(SecurityService::encodeSignInName("", "", QString::fromUtf8("李 a-_.!~*'()")),
              "%2F%E6%9D%8E%20a-_.!~*'()");
}

TEST(SecurityNamesTest, TheEnvelopeKeepsItsOrderAndLeavesEmptyPartsOut)
{
    const auto application = uitest::xml(QStringLiteral("<application name=\"vesk\"/>"));
    // The leading true gives both the preference and the acl attribute. The three empty strings
    // leave no attribute behind, and the application element becomes a child.
    const auto startUp = SecurityManager::createUserXML(true, "", "", "", Value(application));
    EXPECT_EQ(uitest::markup(startUp), "<user preference=\"true\" acl=\"true\"><application name=\"vesk\"/></user>");

    // The markup is compared as text, so the order of the attributes counts: the two flags, then
    // classification, domain and name.
    const auto signIn = SecurityManager::createUserXML(true, "user", "qiv", "alice", Value(application));
    EXPECT_EQ(uitest::markup(signIn), "<user preference=\"true\" acl=\"true\" classification=\"user\" domain=\"qiv\" "
                                      "name=\"alice\"><application name=\"vesk\"/></user>");

    // Each property of the object becomes an attribute, except that the empty password is dropped
    // like any other empty part. The last argument, true, selects this reading of the object.
    const auto change = rt::make<rt::PlainObject>();
    change->set(QStringLiteral("newPassword"), Value(QStringLiteral("n3w")));
    change->set(QStringLiteral("password"), Value(QString()));
    EXPECT_EQ(uitest::markup(SecurityManager::createUserXML(false, "", "", "", Value(change), true)),
              "<user newPassword=\"n3w\"/>");
    // Only setUserXML takes a plain object; anything else is ignored.
    EXPECT_EQ(uitest::markup(SecurityManager::createUserXML(false, "", "qiv", "", Value(change))),
              "<user domain=\"qiv\"/>");
}

TEST(SignInVerifierTest, VerifiesOnlyItsPasswordAndRefusesForeignEntries)
{
    // The low count of 1000 keeps the test quick. The call without a count, further down, shows
    // the default of 100000.
    const QByteArray entry = os::ui::security::SignInVerifier::create(QStringLiteral("right"), 1000);
    EXPECT_TRUE(os::ui::security::SignInVerifier::verify(entry, QStringLiteral("right")));
    EXPECT_FALSE(os::ui::security::SignInVerifier::verify(entry, QStringLiteral("wrong")));
    // The same password and count give a different entry each time, so entries can't be compared
    // with each other. Only verify() can tell whether a password fits.
    EXPECT_NE(os::ui::security::SignInVerifier::create(QStringLiteral("right"), 1000), entry);
    // The entries are an empty one, one with a count of zero, one with another scheme name and one
    // whose count is no number. Each has to be refused with false, whatever the password.
    for (const char* bad : {"", "pbkdf2-sha256$0$AAAA$AAAA", "sha256$1000$AAAA$AAAA", "pbkdf2-sha256$x$$"})
        EXPECT_FALSE(os::ui::security::SignInVerifier::verify(bad, QStringLiteral("right"))) << bad;
    EXPECT_TRUE(os::ui::security::SignInVerifier::create(QStringLiteral("p")).contains("$100000$"));
}

// Server and client share one event loop, so an answer can arrive only while that loop runs. Tests
// start a call, let waitUntil() turn the loop, and then compare the events list with the expected
// order.
struct SecurityManagerTest : RpcTest {
    QTemporaryDir storage;
    devserver::DevServer server;
    std::shared_ptr<SecurityManager> manager;
    QStringList events;

    void SetUp() override
    {
        RpcTest::SetUp();
        rt::ApplicationStorage::setDirectory(storage.path());
        server.users().setIterations(1000);
        // The key is the unencoded address, classification:domain/name, and has to match the three
        // parts that signIn() passes separately.
        server.users().add(QStringLiteral("user:qiv/alice"), ALICE_PASSWORD);
        QString error;
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        // The address is read only after start() has succeeded, and it is set before the manager
        // is fetched and used.
        setServer(Value(server.baseUrl()));
        manager = SecurityManager::getInstance();
        for (const QString& type : {SecurityManager::USER, SecurityManager::LOGIN, SecurityManager::LOGOUT})
            manager->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& e) {
                                          const auto event = std::static_pointer_cast<ServiceEvent>(e);
                                          const auto op = event->operation();
                                          // An entry reads type:operation:outcome, such as
                                          // "login:getUserXML:result", with "-" for an event that
                                          // has no operation. The outcome "result" means only that
                                          // there is no fault.
                                          events << e->type() + u':' + (op ? op->name() : QStringLiteral("-")) + u':' +
                                                        (op && op->fault().toBoolean() ? "fault" : "result");
                                          lastEvents[e->type()] = event;
                                          // Taken while the event is being delivered, because the
                                          // state can change between the user and the login event
                                          // of one sign-in. Asking the manager afterwards would
                                          // show only the final state.
                                          authenticatedAt[e->type()] = manager->authenticated();
                                      }));
    }
    void TearDown() override
    {
        // Released before the base class tears down, so that the fixture is not what keeps the
        // manager alive beyond that point.
        manager.reset();
        RpcTest::TearDown();
        rt::ApplicationStorage::reset();
    }

    void signIn(const QString& password = ALICE_PASSWORD, const QString& name = QStringLiteral("alice"))
    {
        // Only events added after this call are searched. An earlier "login:" entry would
        // otherwise end the wait before the new sign-in was answered.
        const qsizetype before = events.size();
        manager->login("user", "qiv", name, password, Value(uitest::xml("<application name=\"vesk\"/>")));
        // The wait ends on a fault as well as on a result, so the test has to check which one
        // came. A timeout leaves only this helper, and the test body goes on.
        ASSERT_TRUE(waitUntil([&] { return events.mid(before).join(u' ').contains(QStringLiteral("login:")); }));
    }
    void signOut()
    {
        manager->logout();
        // The whole list is searched, so a test that signs out more than once has to clear the
        // events in between.
        ASSERT_TRUE(waitUntil([&] { return events.join(u' ').contains(QStringLiteral("logout:")); }));
    }

    // Both tables keep the latest entry for each event type. Indexing a type that was not heard
    // gives a null pointer or false, so compare the events list before using what is in them.
    QHash<QString, std::shared_ptr<ServiceEvent>> lastEvents;
    QHash<QString, bool> authenticatedAt;
};

TEST_F(SecurityManagerTest, ASignInGivesUserThenLoginWithOneOperation)
{
    rt::LogCapture log(rt::LogLevel::Info);
    signIn();
    // A sign-in takes two calls, login and then getUserXML. Both events carry the second
    // operation, which is why the login event names getUserXML when all goes well.
    EXPECT_EQ(events, QStringList({"user:getUserXML:result", "login:getUserXML:result"}));
    EXPECT_EQ(lastEvents["user"]->operation(), lastEvents["login"]->operation());
    EXPECT_TRUE(lastEvents["login"]->operation()->result().toString().contains("application name=\"vesk\""));
    EXPECT_TRUE(authenticatedAt["login"]);
    // Zero holds means that every hold taken on the waiting window during the sign-in was released
    // again.
    EXPECT_EQ(WaitingWindow::holds(), 0);
    EXPECT_EQ(uitest::markup(uitest::xml(server.security().lastGetUserXML())),
              "<user preference=\"true\" acl=\"true\" classification=\"user\" domain=\"qiv\" name=\"alice\">"
              "<application name=\"vesk\"/></user>");
    EXPECT_TRUE(log.contains(QStringLiteral("SecurityManager.getUserXML: <user preference")));
    // The password reaches no log line.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains(ALICE_PASSWORD)) << line.toStdString();
    // The offline verifier is written, and is no password in the clear.
    const auto entry = rt::EncryptedLocalStore::getItem(QStringLiteral("user%3Aqiv%2Falice"));
    // The entry is stored under the encoded sign-in name, so user:qiv/alice becomes
    // user%3Aqiv%2Falice.
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->contains(ALICE_PASSWORD.toUtf8()));

    // An open session signs out first.
    log.clear();
    // Cleared so that the second sign-in is judged alone.
    events.clear();
    signIn();
    const QStringList lines = log.messages().filter(QRegularExpression("^(logout|login) of"));
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith("logout of user:qiv/alice"));
    EXPECT_TRUE(lines[1].startsWith("login of user:qiv/alice"));
    // The sign-out made on the way shows in the log but sends no logout event, so listeners see a
    // plain sign-in.
    EXPECT_EQ(events, QStringList({"user:getUserXML:result", "login:getUserXML:result"}));

    events.clear();
    signOut();
    EXPECT_EQ(events, QStringList({"logout:logout:result"}));
    EXPECT_FALSE(manager->authenticated());
    EXPECT_EQ(WaitingWindow::holds(), 0);
}

TEST_F(SecurityManagerTest, AWrongPasswordFaultsWithBadCredentials)
{
    signIn(QStringLiteral("wrong"));
    // The fault comes from the login call itself. The user document is never asked for, so there
    // is no user event and the login event names login.
    EXPECT_EQ(events, QStringList({"login:login:fault"}));
    EXPECT_TRUE(faultText(lastEvents["login"]->operation()->fault()).contains("Bad credentials"));
    EXPECT_FALSE(authenticatedAt["login"]);
    EXPECT_EQ(WaitingWindow::holds(), 0);
    // A refused password must leave no verifier behind, since an entry made from it would later
    // accept the same password offline.
    EXPECT_FALSE(rt::EncryptedLocalStore::getItem(QStringLiteral("user%3Aqiv%2Falice")));
}

TEST_F(SecurityManagerTest, AMissingUserDocumentLeavesNoSession)
{
    // Replaces the server's answer for getUserXML only. The login call before it still succeeds,
    // so the client has a session to give up.
    server.destinations().add(devserver::SecurityDestination::NAME, QStringLiteral("getUserXML"),
                              [](const rt::ValueList&, devserver::Session&) -> Value {
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("no document"));
                              });
    rt::LogCapture log(rt::LogLevel::Info);
    signIn();
    EXPECT_EQ(events, QStringList({"user:getUserXML:fault", "login:getUserXML:fault"}));
    // The session still counts as open when the user event arrives and is dropped before the login
    // event. Listeners of the two events therefore see different states.
    EXPECT_TRUE(authenticatedAt["user"]);
    EXPECT_FALSE(authenticatedAt["login"]);
    EXPECT_EQ(WaitingWindow::holds(), 0);
    // The server session ends too, in the background.
    EXPECT_TRUE(waitUntil([&] { return log.contains(QStringLiteral("logout of user:qiv/alice")); }));
}

TEST_F(SecurityManagerTest, AMissingUserDocumentLeavesNoSessionEvenWithTheServerGone)
{
    // The document fails and the server goes away: the background sign-out
    // cannot reach it, and still nobody reads the session as signed in.
    server.destinations().add(devserver::SecurityDestination::NAME, QStringLiteral("getUserXML"),
                              [this](const rt::ValueList&, devserver::Session&) -> Value {
                                  // The stop is queued on the loop, so the server is not shut down
                                  // from inside the handler it is still running.
                                  rt::Loop::callLater([this] { server.stop(); });
                                  throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                    QStringLiteral("no document"));
                              });
    signIn();
    EXPECT_EQ(events, QStringList({"user:getUserXML:fault", "login:getUserXML:fault"}));
    EXPECT_FALSE(authenticatedAt["login"]);
    // Asked again without waiting for the background sign-out, so the local state must not depend
    // on that call getting through.
    EXPECT_FALSE(manager->authenticated());
}

TEST_F(SecurityManagerTest, AFailingSignOutEndsTheSignInWithItsFault)
{
    // The server says a session is open, then goes away before the sign-out.
    server.destinations().add(devserver::SecurityDestination::NAME, QStringLiteral("isAuthenticated"),
                              [this](const rt::ValueList&, devserver::Session&) {
                                  // The answer true makes the client sign out first, and the
                                  // queued stop takes the server away before that can succeed. The
                                  // sign-in then ends with a login fault and no user event.
                                  rt::Loop::callLater([this] { server.stop(); });
                                  return Value(true);
                              });
    signIn();
    // Stops the test on a mismatch, because the next line uses the stored login event without
    // checking it for null.
    ASSERT_EQ(events, QStringList({"login:login:fault"}));
    EXPECT_FALSE(lastEvents["login"]->operation()->result().toBoolean());
    EXPECT_EQ(WaitingWindow::holds(), 0);
}

TEST_F(SecurityManagerTest, OfflineTheVerifierDecidesAndNothingIsSent)
{
    // This sign-in with the server reachable writes the verifier for alice that the offline cases
    // rely on.
    signIn();
    // The service is called directly and not through the manager, so the cases look at its
    // operations and not at events.
    const auto service = std::dynamic_pointer_cast<SecurityService>(manager->securityService());
    setNetwork(Value(QString()));
    // Counted after the sign-in above, so that the comparison at the end covers only what is done
    // offline.
    const int requests = server.requestCount();

    // The order matters: the wrong password follows a successful sign-in, so it also has to end
    // the session that one opened. No verifier was ever stored for bob, so even the right password
    // of alice is refused.
    const struct {
        const char* name;
        QString password;
        bool signedIn;
    } cases[] = {
        {"alice", ALICE_PASSWORD, true},
        {"alice", QStringLiteral("wrong"), false},
        {"bob", ALICE_PASSWORD, false},
    };
    for (const auto& c : cases) {
        const IOperationPtr op = service->login("user", "qiv", c.name, c.password);
        // Answered at once.
        if (c.signedIn) {
            // Read without turning the loop, so the operation must be finished when login()
            // returns. The type is checked too, because another truthy value would pass
            // toBoolean().
            EXPECT_TRUE(op->result().isBoolean() && op->result().toBoolean()) << c.name;
        } else {
            EXPECT_TRUE(faultText(op->fault()).contains("Bad credentials")) << c.name;
        }
        EXPECT_EQ(service->authenticated(), c.signedIn) << c.name;
    }
    // The last case was refused, so nobody is signed in at this point, and signing out must still
    // answer true.
    const IOperationPtr out = service->logout();
    EXPECT_TRUE(out->result().isBoolean() && out->result().toBoolean());
    EXPECT_FALSE(service->authenticated());
    EXPECT_EQ(server.requestCount(), requests);
}

} // namespace
