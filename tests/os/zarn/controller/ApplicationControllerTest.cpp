/*
 * Exercises what an application controller does once the application model is complete: ask about
 * a new version, register this client with the server and start the audit. Tests publish an
 * application document, set the controller up, dispatch the completion event and then read alerts,
 * the persisted client record and what the server received. The shared instance serves most tests,
 * while a controller made directly stands for a new run over the same persisted settings. Later
 * tests send sign-in events to follow menu rights, and report opened views to follow the audit's
 * records from memory through the settings to the server. Replies arrive asynchronously, so counts
 * are read after a wait or a settle.
 */
#include "os/zarn/controller/ApplicationController.h"

#include "devserver/ServiceException.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/security/SecurityManager.h"
#include "os/zarn/ZarnTestSupport.h"
#include "os/zarn/audit/ViewDataVO.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/system/Lifecycle.h"
#include "support/RecordingUrlOpener.h"
#include "tk/core/Application.h"

namespace {

using os::ui::security::SecurityManager;
using os::zarn::controller::ApplicationController;
using os::zarn::controller::ApplicationUpdater;
using os::zarn::controller::ClientController;

// The installation's registrations reach the development server's client
// destination, unless a case makes it fail.
struct ZarnApplicationControllerTest : zarntest::ZarnTest {
    // The base set-up comes first because it provides the controller used here. These two values
    // are what a client record falls back to when the application controller has none of its own.
    void SetUp() override
    {
        ZarnTest::SetUp();
        controller->setVersion(QStringLiteral("4.0.3"));
        controller->setClassification(QStringLiteral("user"));
    }
    // Call this before the client is first read, because that read can already send the
    // registration. The handler throws a service exception, which reaches the caller as a fault.
    void refuseRegistrations()
    {
        server.destinations().add(ClientController::CLIENT_SERVICE, ClientController::REGISTER_CLIENT,
                                  [this](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                      ++refused;
                                      throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                        QStringLiteral("down"));
                                  });
    }
    void completeModel()
    {
        application->dispatchEvent(rt::make<rt::Event>(QStringLiteral("applicationModelComplete")));
    }
    // Reads the record from the settings rather than from a controller, so a test sees what the
    // next run would find.
    static rt::Value stored()
    {
        return os::ui::Surface::persistenceManager()->getProperty(ClientController::CLIENT_KEY);
    }
    // Storing null makes the next controller start without a client, as on a first run.
    static void store(const rt::Value& client)
    {
        os::ui::Surface::persistenceManager()->setProperty(ClientController::CLIENT_KEY, client);
    }
    int registrations() { return server.clients().registrations(); }
    // Counts all such questions of the test so far, including answered ones; a test with several
    // rounds has to compare against an earlier count.
    int questions() const { return alertMessages().count(ApplicationUpdater::QUESTION); }
    // The security manager's "login" for a sign-in that fetched that user
    // document (none: a failed sign-in).
    static void signInEnded(const QString& userXml)
    {
        // The operation gets its result or fault before the event carries it out. Only a null text
        // means failure; an empty but non-null one would be dispatched as a result.
        const auto operation = rt::make<os::ui::rpc::Operation>();
        if (userXml.isNull())
            operation->dispatchFault(rt::Value("refused"));
        else
            operation->dispatchResult(rt::Value(userXml));
        SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(
            SecurityManager::LOGIN, rt::Value::null(), rt::Value::null(), operation));
    }
    static void signOutEnded()
    {
        SecurityManager::getInstance()->dispatchEvent(rt::make<os::ui::event::ServiceEvent>(SecurityManager::LOGOUT));
    }

    int refused = 0;
};

TEST_F(ZarnApplicationControllerTest, TheFirstModelCompletionChecksRegistersAndStartsTheAudit)
{
    // Offers 4.0.4 while the fixture runs 4.0.3, and the entry is released for the running system,
    // so the check has exactly one reason to ask.
    publish(R"(<application name="vesk" version="4.0.4">
                 <upgrade><update os="windows" release="1" url="https://example.org/w"/></upgrade></application>)");
    const auto zarn = ApplicationController::getInstance();
    EXPECT_FALSE(zarn->checkVersion());
    EXPECT_TRUE(zarn->userController());
    // The settings have to be in place before the model completes: the check runs and the audit
    // manager is made during that event, and the user id is handed to the audit there.
    zarn->setCheckVersion(true);
    zarn->setDomain(QStringLiteral("vesk"));
    zarn->setUserId(rt::Value("alice"));
    EXPECT_FALSE(zarn->auditManager());
    completeModel();
    EXPECT_EQ(questions(), 1);
    ASSERT_TRUE(zarn->auditManager());
    EXPECT_EQ(zarn->auditManager()->userId().toString(), "alice");
    // Unregistered until the server answers.
    EXPECT_FALSE(stored().get("registered").toBoolean());
    ASSERT_TRUE(waitUntil([&] { return stored().get("registered").toBoolean(); }));
    ASSERT_EQ(registrations(), 1);
    const QString id = stored().get("clientId").toString();
    EXPECT_FALSE(id.isEmpty());
    // Looked up by the id from the local settings, which shows that the server and this
    // installation hold the same identity.
    const rt::Value client = server.clients().client(id);
    ASSERT_FALSE(client.isNullish());
    // A plain record of the fields in their order, saying it is registered.
    EXPECT_EQ(client.objectPtr()->keys(), (QStringList{"clientId", "domain", "classification", "type", "os",
                                                       "createTime", "applicationName", "version", "registered"}));
    EXPECT_EQ(client.get("classification").toString(), "user");
    EXPECT_EQ(client.get("domain").toString(), "vesk");
    EXPECT_EQ(client.get("os").toString(), "windows");
    EXPECT_EQ(client.get("applicationName").toString(), "vesk");
    EXPECT_EQ(client.get("version").toString(), "4.0.3");
    // Nothing sets a type in this test, yet the key is sent with a null instead of being left out.
    EXPECT_TRUE(client.get("type").isNull());
    EXPECT_TRUE(client.get("registered").toBoolean());
    EXPECT_EQ(zarn->client()->clientId(), id);
    // Every sign-in completes the model again: nothing more happens.
    const auto audit = zarn->auditManager();
    completeModel();
    // Lets a stray second registration reach the server before the counts are read; without it the
    // check could pass too early.
    settle();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(zarn->auditManager(), audit);
}

TEST_F(ZarnApplicationControllerTest, TheClientTakesItsOwnSettingsElseTheApplicationControllers)
{
    // The fixture's controller says "user" and "4.0.3". The version set below wins over the
    // second, while the classification falls back to the first because it is empty.
    const auto zarn = ApplicationController::getInstance();
    // An empty text counts as unset.
    zarn->setClassification(QString(""));
    zarn->setApplicationName(QStringLiteral("other"));
    zarn->setVersion(QStringLiteral("9"));
    EXPECT_EQ(zarn->os(), "windows");
    EXPECT_EQ(zarn->application().as<tk::Application>(), application);
    completeModel();
    const auto client = zarn->client();
    EXPECT_EQ(client->classification(), "user");
    EXPECT_EQ(client->applicationName(), "other");
    EXPECT_EQ(client->version(), "9");
    // The client object already reads as registered here, before any reply has been awaited. The
    // persisted record differs: it holds false until the server has answered.
    EXPECT_TRUE(client->registered());
    settle();
}

TEST_F(ZarnApplicationControllerTest, WithoutItsSettingsNoQuestionAndNoAuditButTheClientStillRegisters)
{
    publish(R"(<application name="vesk" version="4.0.4">
                 <upgrade><update os="windows" release="1"/></upgrade></application>)");
    // checkVersion is left at its default of false, so the released offer above raises no
    // question. Registration depends on neither of the two settings.
    const auto zarn = ApplicationController::getInstance();
    zarn->setUseAudit(false);
    completeModel();
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(zarn->auditManager());
    ASSERT_TRUE(waitUntil([&] { return stored().get("registered").toBoolean(); }));
    EXPECT_EQ(registrations(), 1);
}

TEST_F(ZarnApplicationControllerTest, ARegistrationThatFailedOrWasNeverAnsweredIsSentAgainAtTheNextStart)
{
    // The handler keeps references to these two locals, so they are declared outside the loop and
    // changed between runs instead of adding a handler for each run.
    QList<rt::Value> sent;
    bool fail = false;
    server.destinations().add(ClientController::CLIENT_SERVICE, ClientController::REGISTER_CLIENT,
                              [&](const rt::ValueList& args, devserver::Session&) -> rt::Value {
                                  sent << args.front();
                                  if (fail)
                                      throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                        QStringLiteral("down"));
                                  return rt::Value(true);
                              });
    const struct {
        const char* what;
        bool fault;
    } firstRuns[] = {{"a fault", true}, {"a run quit before the reply", false}};
    for (const auto& run : firstRuns) {
        SCOPED_TRACE(run.what);
        // Starts each round as a first run, so that a new identity is created and the one from the
        // round before cannot be mistaken for it.
        store(rt::Value::null());
        sent.clear();
        fail = run.fault;
        {
            // Lives only in this inner scope. In the round without a fault nothing waits between
            // the model's completion and the end of the scope, so the controller is gone before a
            // reply could be handled.
            const auto first = rt::make<ApplicationController>();
            completeModel();
            EXPECT_FALSE(stored().get("registered").toBoolean());
            if (run.fault)
                ASSERT_TRUE(waitUntil([&] { return !sent.isEmpty(); }));
            // Otherwise the run ends here, before any reply.
        }
        // Whether or not the ended run's call went out, no reply reached it.
        settle();
        if (run.fault)
            ASSERT_EQ(sent.size(), 1);
        // May be 0 or 1 in the round without a fault, since the call may or may not have left in
        // time. The second run is therefore checked for growth, not for a fixed count.
        const qsizetype before = sent.size();
        EXPECT_FALSE(stored().get("registered").toBoolean());
        const QString id = stored().get("clientId").toString();
        // Kept together with the id to show that the retry sends the identity made by the first
        // run. A newly created client would carry another id and time.
        const double created = stored().get("createTime").toNumber();
        EXPECT_FALSE(id.isEmpty());

        // Must change before the second controller starts, or its registration would fail like the
        // first one.
        fail = false;
        const auto second = rt::make<ApplicationController>();
        completeModel();
        ASSERT_TRUE(waitUntil([&] { return stored().get("registered").toBoolean(); }));
        ASSERT_GT(sent.size(), before);
        EXPECT_EQ(sent.back().get("clientId").toString(), id);
        EXPECT_EQ(sent.back().get("createTime").toNumber(), created);
        EXPECT_EQ(second->client()->clientId(), id);
    }
}

TEST_F(ZarnApplicationControllerTest, AStoredClientIsRegisteredAgainOnlyWhileItsLastRegistrationFailed)
{
    // Only a real false triggers a new registration. An undefined value here means that the field
    // is left out of the record, and the empty text shows that a merely falsy value is not enough.
    const struct {
        const char* what;
        rt::Value registered;
        int sends;
    } cases[] = {
        {"registered", rt::Value(true), 0},
        {"failed", rt::Value(false), 1},
        {"no registered field", rt::Value(), 0},
        {"a text, not false", rt::Value(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's count runs on through the cases, so each is judged by its difference: the
        // "failed" case has to raise it by one, the others by none.
        const int before = registrations();
        const auto record = rt::PlainObject::create(
            {{"clientId", rt::Value("C1")}, {"version", rt::Value("4.0.1")}, {"os", rt::Value("android")}});
        if (!c.registered.isUndefined())
            record->set(QStringLiteral("registered"), c.registered);
        store(rt::Value(record));
        // A new run's controller, after an upgrade on another system.
        const auto zarn = rt::make<ApplicationController>();
        completeModel();
        // A case that expects a send waits for it, since the call needs time to arrive. The settle
        // after it gives an unwanted call in the other cases the same chance to show up.
        if (c.sends)
            EXPECT_TRUE(waitUntil([&] { return registrations() > before; }));
        settle();
        EXPECT_EQ(registrations() - before, c.sends);
        // The identity of the first creation stays.
        EXPECT_EQ(zarn->client()->clientId(), "C1");
        EXPECT_EQ(zarn->client()->version(), "4.0.1");
        EXPECT_EQ(zarn->client()->os(), "android");
        // True for each of the four records, even the one without the field: the client object
        // reads as registered whatever was stored.
        EXPECT_TRUE(zarn->client()->registered());
    }
}

TEST_F(ZarnApplicationControllerTest, AFailedRegistrationTellsTheClientControllersListeners)
{
    refuseRegistrations();
    const auto clients = rt::make<ClientController>();
    clients->setDomain(QStringLiteral("vesk"));
    rt::Value told;
    // Added before client() is called below, because that call starts the registration whose fault
    // is awaited here.
    clients->addEventListener(ClientController::REGISTER_CLIENT_FAULT,
                              rt::Listener::function([&](const rt::EventPtr& e) {
                                  told = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data();
                              }));
    // No model completion is dispatched in this test; asking for the client is enough to create
    // it, persist it and send it. The fault event later carries this same object.
    const auto client = clients->client();
    ASSERT_TRUE(waitUntil([&] { return !told.isNullish(); }));
    EXPECT_EQ(told.as<os::zarn::controller::ClientVO>(), client);
    EXPECT_EQ(stored().get("domain").toString(), "vesk");
    EXPECT_FALSE(stored().get("registered").toBoolean());
}

// --- The version check

TEST_F(ZarnApplicationControllerTest, TheVersionCheckAsksWhenAReleasedOfferDiffersFromTheRunningVersion)
{
    // A null version leaves the attribute out, and null updates leave out the whole upgrade
    // element. The check looks for a difference, not for a higher number: running 4.0.3, an
    // offered 4.0.2 asks just as 4.0.4 does, and so does a missing version.
    const struct {
        const char* what;
        const char* version;
        const char* updates;
        bool checkVersion;
        int asks;
    } cases[] = {
        {"newer", "4.0.4", R"(<update os="windows" release="1"/>)", true, 1},
        {"the same", "4.0.3", R"(<update os="windows" release="1"/>)", true, 0},
        {"older", "4.0.2", R"(<update os="windows" release="1"/>)", true, 1},
        {"not released", "4.0.4", R"(<update os="windows" release="0"/>)", true, 0},
        {"the last entry wins", "4.0.4", R"(<update os="windows" release="1"/><update os="windows" release="0"/>)",
         true, 0},
        {"the last entry wins again", "4.0.4",
         R"(<update os="windows" release="0"/><update os="windows" release="1"/>)", true, 1},
        {"released for another system", "4.0.4", R"(<update os="ios" release="1"/>)", true, 0},
        {"no check", "4.0.4", R"(<update os="windows" release="1"/>)", false, 0},
        {"no version", nullptr, R"(<update os="windows" release="1"/>)", true, 1},
        {"no upgrade", "4.0.4", nullptr, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This local text hides the fixture's application inside the loop; completeModel() still
        // dispatches on the fixture's. The release attribute on the root does not count as a
        // release: the "not released" case has it too and asks nothing.
        QString application = QStringLiteral("<application name=\"vesk\" release=\"1\"");
        if (c.version)
            application += QStringLiteral(" version=\"%1\"").arg(QLatin1String(c.version));
        application += u'>';
        if (c.updates)
            application += QStringLiteral("<upgrade>%1</upgrade>").arg(QLatin1String(c.updates));
        publish(application + QStringLiteral("</application>"));
        const int before = questions();
        // A controller asks at most once, as the second completion below shows, so each case needs
        // one of its own.
        const auto zarn = rt::make<ApplicationController>();
        zarn->setCheckVersion(c.checkVersion);
        completeModel();
        EXPECT_EQ(questions() - before, c.asks);
        completeModel();
        EXPECT_EQ(questions() - before, c.asks) << "a second completion asks nothing";
    }
    settle();
}

TEST_F(ZarnApplicationControllerTest, YesOpensTheAddressOfTheFirstEntryForTheRunningSystem)
{
    testsupport::RecordingUrlOpener::Installed browser;
    // Selects which update entries count, so it comes before the check.
    runAs("ios");
    publish(R"(<application name="vesk" version="4.0.4"><upgrade>
                 <update os="android" release="1" url="https://example.org/a"/>
                 <update os="ios" release="0" url="https://example.org/first"/>
                 <update os="ios" release="1" url="https://example.org/second"/></upgrade></application>)");
    // Used without an application controller, so the running version is passed in by hand. The
    // offer is released because the last "ios" entry has release 1, yet the address comes from the
    // first "ios" entry, although that one has release 0.
    const auto updater = rt::make<ApplicationUpdater>();
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    EXPECT_TRUE(updater->versionChanged());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts().front()->title(), ApplicationUpdater::TITLE);
    press(*alerts().front(), tk::Alert::YES_LABEL);
    // The recorded text joins the request method, the address and the target window. The "android"
    // entry stands first in the document but is passed over.
    EXPECT_EQ(browser->opened, QStringList{"GET https://example.org/first _blank"});
    // Once per updater.
    updater->checkForUpdate(QStringLiteral("4.0.3"));
    EXPECT_TRUE(alerts().empty());

    // An empty address opens nothing.
    publish(R"(<application name="vesk" version="4.0.4"><upgrade>
                 <update os="ios" release="1" url=""/></upgrade></application>)");
    const auto empty = rt::make<ApplicationUpdater>();
    empty->checkForUpdate(QStringLiteral("4.0.3"));
    ASSERT_EQ(alerts().size(), 1u);
    press(*alerts().front(), tk::Alert::YES_LABEL);
    // Still the one address from the first half; the second Yes added none.
    EXPECT_EQ(browser->opened.size(), 1);
}

// --- Rights and the menu

const char* const MENU = R"(<application name="vesk"><navigations><navigation name="menu">
    <navigation name="news"><navigation name="local"/><navigation name="world"/></navigation>
    <navigation name="radio"><navigation name="fm"/><navigation name="fm"/></navigation>
    <navigation name="about"/>
  </navigation></navigations></application>)";

// The menu as "entry(child child)" texts.
QStringList shape(const rt::ArrayPtr& menu)
{
    // Shows two levels only, which is all the menu above has. An entry without children still gets
    // its brackets, as in "about()", and children of the same name are repeated, as in "radio(fm
    // fm)".
    QStringList entries;
    for (const rt::Value& value : menu->items()) {
        const auto entry = value.as<os::ui::navigation::Navigation>();
        QStringList children;
        // The array is held: a range over a temporary's items would outlive it.
        const rt::ArrayPtr childArray = entry->children()->toArray();
        for (const rt::Value& child : childArray->items())
            children << child.as<os::ui::navigation::Navigation>()->name();
        entries << entry->name() + u'(' + children.join(u' ') + u')';
    }
    return entries;
}

// Writes one navigation permission per name and keeps duplicates, because the menu counts them.
// The text is what a successful sign-in hands over as its result.
QString userDocument(const QString& type, const QStringList& objects)
{
    QString xml = QStringLiteral("<user name=\"demo\" type=\"%1\">").arg(type);
    for (const QString& object : objects)
        xml += QStringLiteral("<permission type=\"navigation\" object=\"%1\" action=\"open\"/>").arg(object);
    // A permission of another type on a name that is also a menu entry. It must not open "news":
    // the case without navigation permissions expects an empty menu despite it. It also adds one
    // to the total number of permissions.
    xml += QStringLiteral("<permission type=\"view\" object=\"news\"/>");
    return xml + QStringLiteral("</user>");
}

TEST_F(ZarnApplicationControllerTest, TheMenuShowsWhatTheSignedInUserMayOpen)
{
    publish(QString::fromUtf8(MENU));
    const auto zarn = ApplicationController::getInstance();
    // Taken before any sign-in and compared again after each case, to show that filtering for a
    // member works on other lists and entries than these.
    const rt::ArrayPtr cached = controller->getNavigations(rt::Value::null(), QStringLiteral("/menu"));
    ASSERT_TRUE(cached);
    const QStringList whole{"news(local world)", "radio(fm fm)", "about()"};
    ASSERT_EQ(shape(cached), whole);

    // Each permission lets one child through. With "fm" and "world", "news" keeps only "world" and
    // "radio" keeps one of its two "fm" children; with "fm" twice it keeps both. A parent needs no
    // permission of its own once a child is allowed, while "about" has no children and no
    // permission names it, so members do not see it.
    const struct {
        const char* what;
        const char* type;
        QStringList permissions;
        QStringList menu;
    } cases[] = {
        {"an admin", "admin", {}, whole},
        {"no permissions", "member", {}, {}},
        {"one permission for two same-named children", "member", {"fm", "world"}, {"news(world)", "radio(fm)"}},
        {"two permissions for them", "member", {"fm", "fm"}, {"radio(fm fm)"}},
        {"an admin after a member", "admin", {"fm"}, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        signInAs(QStringLiteral("demo"));
        // Set before the login event goes out, so that the principal and the user document agree
        // on the type when the menu is worked out.
        controller->principal().as<os::ui::security::User>()->setType(QString::fromLatin1(c.type));
        signInEnded(userDocument(QString::fromLatin1(c.type), c.permissions));
        EXPECT_EQ(shape(zarn->navigations()), c.menu);
        EXPECT_EQ(zarn->navigations(), zarn->navigations()) << "held until the next sign-in";
        // The metamodel's list and its entries stay whole.
        EXPECT_EQ(controller->getNavigations(rt::Value::null(), QStringLiteral("/menu")), cached);
        EXPECT_EQ(shape(cached), whole);
    }
    // Signed out: a member's rights are gone.
    signInAs(QStringLiteral("demo"));
    signInEnded(userDocument(QStringLiteral("member"), {"fm"}));
    EXPECT_EQ(shape(zarn->navigations()), QStringList{"radio(fm)"});
    // Cleared before the logout event, so that listeners find no user when they react. The menu
    // held from the sign-in above must give way to an empty one.
    controller->setPrincipal(rt::Value::null());
    signOutEnded();
    EXPECT_TRUE(zarn->navigations()->isEmpty());
}

TEST_F(ZarnApplicationControllerTest, PermissionsAndRolesFollowEverySignInAndSignOut)
{
    const auto users = ApplicationController::getInstance()->userController();
    // Before any sign-in the permissions are an empty list that can be used at once, whereas the
    // roles are nullish.
    EXPECT_TRUE(users->permissions()->isEmpty());
    EXPECT_TRUE(users->roles().isNullish());

    signInAs(QStringLiteral("demo"));
    signInEnded(userDocument(QStringLiteral("member"), {"news", "fm"}));
    // Two navigation permissions from the names given, plus the "view" permission that
    // userDocument() adds. Filtering by type below leaves two, in document order, so index 1 is
    // "fm".
    EXPECT_EQ(users->permissions()->length(), 3);
    const rt::ArrayPtr navigation = users->getPermissions(QStringLiteral("navigation"));
    ASSERT_EQ(navigation->length(), 2);
    EXPECT_EQ(navigation->at(1).as<os::ui::security::Permission>()->object(), "fm");
    EXPECT_NE(users->getPermissions(QStringLiteral("navigation")), navigation) << "a new list each time";
    EXPECT_FALSE(users->roles().isNullish());

    // A failed sign-in carries no rights.
    signInEnded(QString());
    // The failed attempt drops the three permissions of the earlier sign-in instead of keeping
    // them.
    EXPECT_TRUE(users->permissions()->isEmpty());
    signInEnded(userDocument(QStringLiteral("member"), {"news"}));
    EXPECT_EQ(users->getPermissions(QStringLiteral("navigation"))->length(), 1);
    signOutEnded();
    EXPECT_TRUE(users->permissions()->isEmpty());
}

TEST_F(ZarnApplicationControllerTest, TheAuditRaisesEachOpenedViewOnTheApplicationController)
{
    const auto zarn = ApplicationController::getInstance();
    completeModel();
    const auto audit = zarn->auditManager();
    ASSERT_TRUE(audit);
    rt::Value record;
    // Listens on the fixture's controller, not on zarn: the audit raises its event there. It has
    // to be added before the view is reported, because the record is read right after the call.
    controller->addEventListener(QStringLiteral("viewOpened"), rt::Listener::function([&](const rt::EventPtr& e) {
                                     record = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data();
                                 }));
    const auto view = rt::PlainObject::create({{"name", rt::Value("home")}});
    // The fourth argument becomes the record's domain. No classification is given, so the client's
    // "user" is used, and the view's name becomes the uri.
    audit->dispatchViewOpenEvent(rt::Value("alice"), rt::Value(view), rt::Value("ctx"), rt::Value("qiv"));
    ASSERT_TRUE(record.is<os::zarn::audit::ViewDataVO>());
    EXPECT_EQ(record.get("uri").toString(), "home");
    EXPECT_EQ(record.get("userId").toString(), "alice");
    EXPECT_EQ(record.get("domain").toString(), "qiv");
    EXPECT_EQ(record.get("classification").toString(), "user");
    EXPECT_EQ(record.get("clientId").toString(), audit->client().get("clientId").toString());
    // A view is required: null makes the call throw, unlike the domain and classification, which
    // have a fallback.
    EXPECT_THROW(audit->dispatchViewOpenEvent(rt::Value("alice"), rt::Value::null(), rt::Value()), rt::Error);
    settle();
}

// --- The audit's records

struct AuditTest : ZarnApplicationControllerTest {
    // Held by SetUp() for the tests below; it is the shared controller's audit manager, which
    // exists only once the model is complete.
    std::shared_ptr<os::zarn::audit::AuditController> audit;

    void SetUp() override
    {
        ZarnApplicationControllerTest::SetUp();
        // The shared controller is fetched before the completion event, so that it is there to
        // react to it.
        const auto zarn = ApplicationController::getInstance();
        completeModel();
        audit = zarn->auditManager();
        ASSERT_TRUE(audit);
    }
    // Reports a view by name with a fixed user, domain and classification. It opens that screen
    // and at the same time closes the one reported before it.
    void report(const char* name, const rt::Value& context = rt::Value::null())
    {
        audit->dispatchViewOpenEvent(rt::Value("alice"),
                                     rt::Value(rt::PlainObject::create({{"name", rt::Value(name)}})), context,
                                     rt::Value("vesk"), rt::Value("qiv"));
    }
    static QStringList actions(const rt::ValueList& records)
    {
        QStringList list;
        for (const auto& record : records)
            list << record.get("action").toString();
        return list;
    }
    // Goes to the settings and not to the audit, so a test can check that the copy in memory and
    // the persisted one change together.
    static rt::ArrayPtr persisted()
    {
        return os::ui::Surface::persistenceManager()
            ->getProperty(os::zarn::audit::AuditController::AUDITS_KEY)
            .as<rt::Array>();
    }
};

TEST_F(AuditTest, EachScreenIsRecordedWhenTheNextIsReportedAndEveryActivationSendsTheRecords)
{
    // Leaves no record yet: how long a screen was shown is known only when the next one is
    // reported.
    report("home", rt::Value(42));
    EXPECT_TRUE(audit->records()->isEmpty());
    // Moves the test's clock, so the duration is exact: "home" is closed 1500 later and its record
    // says 1500.
    clock.advance(1500);
    report("news");
    ASSERT_EQ(audit->records()->length(), 1);
    const rt::Value path = audit->records()->at(0);
    EXPECT_EQ(path.get("action").toString(), "path");
    EXPECT_EQ(path.get("uri").toString(), "home");
    EXPECT_TRUE(path.get("context").isString());
    // The context went in as the number 42 and is kept as text.
    EXPECT_EQ(path.get("context").toString(), "42");
    EXPECT_EQ(path.get("during").toNumber(), 1500);
    EXPECT_EQ(path.get("domain").toString(), "vesk");
    EXPECT_EQ(path.get("userId").toString(), "alice");
    EXPECT_EQ(persisted()->length(), 1);

    // Activation adds a "launch" record of its own and sends the stack, so the server receives
    // "path" first and "launch" second.
    rt::Lifecycle::notifyActivate();
    EXPECT_TRUE(audit->sending());
    ASSERT_TRUE(waitUntil([&] { return !audit->sending(); }));
    EXPECT_EQ(actions(server.audits().records()), (QStringList{"path", "launch"}));
    // What the server kept leaves the stack, in memory and in the settings.
    EXPECT_TRUE(audit->records()->isEmpty());
    EXPECT_TRUE(persisted()->isEmpty());
}

TEST_F(AuditTest, SignInAndSignOutAreRecordedWithThePrincipal)
{
    signInAs(QStringLiteral("bob"));
    const auto security = os::ui::security::SecurityManager::getInstance();
    // Plain events without an operation are enough for the audit, which takes the user from the
    // principal. The principal is not cleared before the logout, so that record still names "bob".
    security->dispatchEvent(rt::make<rt::Event>(os::ui::security::SecurityManager::LOGIN));
    security->dispatchEvent(rt::make<rt::Event>(os::ui::security::SecurityManager::LOGOUT));
    // Exactly two: signing in through the fixture's helper has added no record of its own.
    ASSERT_EQ(audit->records()->length(), 2);
    EXPECT_EQ(actions(audit->records()->items()), (QStringList{"login", "logout"}));
    EXPECT_EQ(audit->records()->at(1).get("userId").toString(), "bob");
}

TEST_F(AuditTest, RecordsWaitWhileTheServerKeepsNoneAndAFullStackSendsInsteadOfGrowing)
{
    // Two ways for the server to keep nothing: the call fails, or it succeeds with an empty list.
    // Neither may cost a record.
    const struct {
        const char* what;
        bool fault;
    } replies[] = {{"a fault", true}, {"an answer naming none", false}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        // Added again in each round because the handler refers to that round's reply, which is
        // gone when the round ends.
        server.destinations().add(os::zarn::audit::AuditController::AUDIT_SERVICE, QStringLiteral("saveAudits"),
                                  [&](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                      if (reply.fault)
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      return rt::Value(rt::Array::create());
                                  });
        const auto stored = rt::Array::create();
        // Fills the stack with ids "0" to "50", 51 records in all, so that the next one is the
        // 52nd.
        for (int i = 0; i < 51; ++i)
            stored->push(rt::Value(rt::PlainObject::create({{"id", rt::Value(QString::number(i))}})));
        os::ui::Surface::persistenceManager()->setProperty(os::zarn::audit::AuditController::AUDITS_KEY,
                                                           rt::Value(stored));
        // Makes the audit load the list stored just above; the order matters, since otherwise it
        // would go on with the records it already holds.
        audit->init(audit->client());
        // The 52nd record starts a send and is not kept; nor is one made while the send is out.
        report("home");
        report("news");
        EXPECT_TRUE(audit->sending());
        report("live");
        ASSERT_TRUE(waitUntil([&] { return !audit->sending(); }));
        // Nothing left and nothing came in: the replies confirm none of the 51, and the records
        // made by the reports above were not added.
        EXPECT_EQ(audit->records()->length(), 51);
        EXPECT_EQ(persisted()->length(), 51);
    }
}

TEST_F(AuditTest, AReportsUserIsThePrincipalElseTheArgumentAndItsScopeTheClientsWhenNull)
{
    // This local hides the fixture's report() helper, so the test calls the audit directly, which
    // it needs anyway to vary the arguments.
    rt::Value report;
    controller->addEventListener(QStringLiteral("viewOpened"), rt::Listener::function([&](const rt::EventPtr& e) {
                                     report = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data();
                                 }));
    const auto view = rt::Value(rt::PlainObject::create({{"name", rt::Value("home")}}));
    // Nobody is signed in, so the argument names the user; domain and classification are omitted
    // and come from the client.
    audit->dispatchViewOpenEvent(rt::Value("carol"), view, rt::Value::null());
    EXPECT_EQ(report.get("userId").toString(), "carol");
    EXPECT_EQ(audit->userId().toString(), "carol");
    EXPECT_EQ(report.get("domain").toString(), audit->client().get("domain").toString());
    EXPECT_EQ(report.get("classification").toString(), "user");
    signInAs(QStringLiteral("bob"));
    // The same argument as before now loses to the principal "bob", while the domain and
    // classification given here win over the client's.
    audit->dispatchViewOpenEvent(rt::Value("carol"), view, rt::Value::null(), rt::Value("vesk"), rt::Value("qiv"),
                                 rt::Value("column"));
    EXPECT_EQ(report.get("userId").toString(), "bob");
    EXPECT_EQ(audit->userId().toString(), "bob");
    EXPECT_EQ(report.get("domain").toString(), "vesk");
    EXPECT_EQ(report.get("classification").toString(), "qiv");
    // The first screen's record carries the user of the report that closed it.
    ASSERT_EQ(audit->records()->length(), 1);
    EXPECT_EQ(audit->records()->at(0).get("userId").toString(), "bob");
    // The type "column" belongs to the second screen, which is still open. The closed first screen
    // was reported without one, so only the user is taken from the later report.
    EXPECT_TRUE(audit->records()->at(0).get("type").isNull());
}

TEST_F(AuditTest, ThePathModeNamesThePropertyThatGivesTheScreensUri)
{
    // Gives the three properties different values, so the recorded uri tells which one was read.
    const auto path = rt::Value(rt::PlainObject::create(
        {{"name", rt::Value("首页")}, {"uri", rt::Value("/home")}, {"view", rt::Value("NewHomeView")}}));
    const struct {
        QString mode;
        rt::Value path;
        rt::Value uri;
    } cases[] = {
        {os::zarn::audit::AuditController::PATH_MODE_NAME, path, rt::Value("首页")},
        {os::zarn::audit::AuditController::PATH_MODE_URI, path, rt::Value("/home")},
        {os::zarn::audit::AuditController::PATH_MODE_VIEW, path, rt::Value("NewHomeView")},
        {os::zarn::audit::AuditController::PATH_MODE_URI,
         rt::Value(rt::PlainObject::create({{"name", rt::Value("x")}})), rt::Value::null()},
    };
    EXPECT_EQ(audit->pathMode(), os::zarn::audit::AuditController::PATH_MODE_NAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        // Set before the screen is reported, so the report already runs under the mode being
        // tested. A view without the named property yields a null uri rather than falling back to
        // its name.
        audit->setPathMode(c.mode);
        audit->dispatchViewOpenEvent(rt::Value("alice"), c.path, rt::Value::null());
        // The next report records this one.
        audit->dispatchViewOpenEvent(rt::Value("alice"), path, rt::Value::null());
        // The list grows over the cases, by one record in the first and by two in each later one,
        // since the screen left open before is closed as well. The record wanted is therefore the
        // last.
        const rt::Value record = audit->records()->at(audit->records()->length() - 1);
        EXPECT_TRUE(record.get("uri").strictEquals(c.uri)) << record.get("uri").toString().toStdString();
    }
}

TEST_F(AuditTest, RecordsArePlainRecordsOfTheirFieldsInOrder)
{
    report("home");
    clock.advance(10);
    report("news");
    const rt::Value record = audit->records()->at(0);
    // Compared as a list, so the order of the fields counts as well as their names; a field added
    // to the record has to be added here at its place.
    EXPECT_EQ(record.objectPtr()->keys(),
              (QStringList{"clientId", "userId", "action", "uri", "context", "endTime", "during", "sendState", "domain",
                           "classification", "type", "id", "startTime", "version"}));
    EXPECT_EQ(record.get("sendState").toString(), "0");
    EXPECT_EQ(record.get("version").toString(), "4.0.3");
    // A null context stays null and does not become a text, unlike the number in the earlier test.
    EXPECT_TRUE(record.get("context").isNull());
    EXPECT_EQ(record.get("clientId").toString(), audit->client().get("clientId").toString());
    // Qt treats a null and an empty QString as equal, so this rejects both a missing and an empty
    // id.
    EXPECT_NE(record.get("id").toString(), QString());
}

} // namespace
