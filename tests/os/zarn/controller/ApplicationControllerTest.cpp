#include "os/zarn/controller/ApplicationController.h"

#include "devserver/ServiceException.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/update/ApplicationUpdater.h"
#include "os/zarn/ZarnTestSupport.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/system/Lifecycle.h"
#include "tk/core/Application.h"

namespace {

using os::zarn::controller::ApplicationController;

// The installation's registrations the server received, and whether it fails them.
struct ZarnApplicationControllerTest : zarntest::ZarnTest {
    QList<rt::Value> registered;
    bool refuse = false;

    void SetUp() override
    {
        ZarnTest::SetUp();
        controller->setVersion(QStringLiteral("4.0.3"));
        controller->setClassification(QStringLiteral("user"));
        server.destinations().add(ApplicationController::CLIENT_SERVICE, ApplicationController::REGISTER_CLIENT,
                                  [this](const rt::ValueList& args, devserver::Session&) -> rt::Value {
                                      registered << args.front();
                                      if (refuse)
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      return rt::Value(true);
                                  });
    }
    void completeModel()
    {
        application->dispatchEvent(rt::make<rt::Event>(QStringLiteral("applicationModelComplete")));
    }
    static rt::Value stored()
    {
        return os::ui::Surface::persistenceManager()->getProperty(ApplicationController::CLIENT_KEY);
    }
    int questions() const { return alertMessages().count(os::ui::update::ApplicationUpdater::QUESTION); }
};

TEST_F(ZarnApplicationControllerTest, TheFirstModelCompletionChecksRegistersAndStartsTheAudit)
{
    publish(R"(<application name="vesk" version="4.0.4" release="1"/>)");
    const auto zarn = ApplicationController::getInstance();
    EXPECT_FALSE(zarn->checkVersion());
    zarn->setCheckVersion(true);
    zarn->setDomain(QStringLiteral("vesk"));
    EXPECT_FALSE(zarn->auditManager());
    completeModel();
    EXPECT_EQ(questions(), 1);
    ASSERT_TRUE(zarn->auditManager());
    ASSERT_TRUE(waitUntil([&] { return stored().get("registered").toBoolean(); }));
    ASSERT_EQ(registered.size(), 1);
    const rt::Value client = registered.front();
    EXPECT_EQ(client.get("clientId").toString(), stored().get("clientId").toString());
    EXPECT_FALSE(client.get("clientId").toString().isEmpty());
    EXPECT_EQ(client.get("classification").toString(), "user");
    EXPECT_EQ(client.get("domain").toString(), "vesk");
    EXPECT_EQ(client.get("os").toString(), "windows");
    EXPECT_EQ(client.get("version").toString(), "4.0.3");
    // Every sign-in completes the model again: nothing more happens.
    const auto audit = zarn->auditManager();
    completeModel();
    settle();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(registered.size(), 1);
    EXPECT_EQ(zarn->auditManager(), audit);
}

TEST_F(ZarnApplicationControllerTest, WithoutItsSettingsNoQuestionAndNoAuditButTheClientStillRegisters)
{
    publish(R"(<application name="vesk" version="4.0.4" release="1"/>)");
    const auto zarn = ApplicationController::getInstance();
    zarn->setUseAudit(false);
    refuse = true;
    completeModel();
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(zarn->auditManager());
    ASSERT_TRUE(waitUntil([&] { return registered.size() == 1; }));
    settle();
    EXPECT_FALSE(stored().get("registered").toBoolean());
}

TEST_F(ZarnApplicationControllerTest, AStoredClientIsRegisteredAgainOnlyWhileItsLastRegistrationFailed)
{
    for (const bool wasRegistered : {true, false}) {
        registered.clear();
        const auto client =
            rt::PlainObject::create({{"clientId", rt::Value("C1")}, {"registered", rt::Value(wasRegistered)}});
        os::ui::Surface::persistenceManager()->setProperty(ApplicationController::CLIENT_KEY, rt::Value(client));
        // A new run's controller.
        const auto zarn = rt::make<ApplicationController>();
        completeModel();
        if (!wasRegistered) {
            EXPECT_TRUE(waitUntil([&] { return !registered.isEmpty(); }));
        }
        settle();
        EXPECT_EQ(registered.size(), wasRegistered ? 0 : 1) << wasRegistered;
        EXPECT_EQ(zarn->client().get("clientId").toString(), "C1");
    }
}

TEST_F(ZarnApplicationControllerTest, TheAuditRaisesEachOpenedViewOnTheApplicationController)
{
    const auto zarn = ApplicationController::getInstance();
    completeModel();
    const auto audit = zarn->auditManager();
    ASSERT_TRUE(audit);
    rt::Value record;
    controller->addEventListener(QStringLiteral("viewOpened"), rt::Listener::function([&](const rt::EventPtr& e) {
                                     record = std::static_pointer_cast<os::kernel::event::ActionEvent>(e)->data();
                                 }));
    const auto view = rt::PlainObject::create({{"name", rt::Value("home")}});
    audit->dispatchViewOpenEvent(rt::Value("alice"), rt::Value(view), rt::Value("ctx"), rt::Value("qiv"));
    EXPECT_EQ(record.get("path").toString(), "home");
    EXPECT_EQ(record.get("userId").toString(), "alice");
    EXPECT_EQ(record.get("domain").toString(), "qiv");
    EXPECT_EQ(record.get("classification").toString(), "user");
    EXPECT_EQ(record.get("clientId").toString(), audit->client().get("clientId").toString());
    EXPECT_THROW(audit->dispatchViewOpenEvent(rt::Value("alice"), rt::Value::null(), rt::Value()), rt::Error);
}

// --- The audit's records

struct AuditTest : ZarnApplicationControllerTest {
    std::shared_ptr<os::zarn::audit::AuditController> audit;

    void SetUp() override
    {
        ZarnApplicationControllerTest::SetUp();
        const auto zarn = ApplicationController::getInstance();
        completeModel();
        audit = zarn->auditManager();
        ASSERT_TRUE(audit);
    }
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
    static rt::ArrayPtr persisted()
    {
        return os::ui::Surface::persistenceManager()
            ->getProperty(os::zarn::audit::AuditController::AUDITS_KEY)
            .as<rt::Array>();
    }
};

TEST_F(AuditTest, EachScreenIsRecordedWhenTheNextIsReportedAndEveryActivationSendsTheRecords)
{
    report("home", rt::Value(42));
    EXPECT_TRUE(audit->records()->isEmpty());
    clock.advance(1500);
    report("news");
    ASSERT_EQ(audit->records()->length(), 1);
    const rt::Value path = audit->records()->at(0);
    EXPECT_EQ(path.get("action").toString(), "path");
    EXPECT_EQ(path.get("uri").toString(), "home");
    EXPECT_TRUE(path.get("context").isString());
    EXPECT_EQ(path.get("context").toString(), "42");
    EXPECT_EQ(path.get("during").toNumber(), 1500);
    EXPECT_EQ(path.get("domain").toString(), "vesk");
    EXPECT_EQ(path.get("userId").toString(), "alice");
    EXPECT_EQ(persisted()->length(), 1);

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
    security->dispatchEvent(rt::make<rt::Event>(os::ui::security::SecurityManager::LOGIN));
    security->dispatchEvent(rt::make<rt::Event>(os::ui::security::SecurityManager::LOGOUT));
    ASSERT_EQ(audit->records()->length(), 2);
    EXPECT_EQ(actions(audit->records()->items()), (QStringList{"login", "logout"}));
    EXPECT_EQ(audit->records()->at(1).get("userId").toString(), "bob");
}

TEST_F(AuditTest, RecordsWaitWhileTheServerKeepsNoneAndAFullStackSendsInsteadOfGrowing)
{
    const struct {
        const char* what;
        bool fault;
    } replies[] = {{"a fault", true}, {"an answer naming none", false}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        server.destinations().add(os::zarn::audit::AuditController::AUDIT_SERVICE, QStringLiteral("saveAudits"),
                                  [&](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                      if (reply.fault)
                                          throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                            QStringLiteral("down"));
                                      return rt::Value(rt::Array::create());
                                  });
        const auto stored = rt::Array::create();
        for (int i = 0; i < 51; ++i)
            stored->push(rt::Value(rt::PlainObject::create({{"id", rt::Value(QString::number(i))}})));
        os::ui::Surface::persistenceManager()->setProperty(os::zarn::audit::AuditController::AUDITS_KEY,
                                                           rt::Value(stored));
        audit->init(audit->client());
        // The 52nd record starts a send and is not kept; nor is one made while the send is out.
        report("home");
        report("news");
        EXPECT_TRUE(audit->sending());
        report("live");
        ASSERT_TRUE(waitUntil([&] { return !audit->sending(); }));
        EXPECT_EQ(audit->records()->length(), 51);
        EXPECT_EQ(persisted()->length(), 51);
    }
}

} // namespace
