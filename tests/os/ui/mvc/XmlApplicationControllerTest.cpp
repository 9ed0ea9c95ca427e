// The start-up controller against the development server: the two boot
// roads and the settings, the application-model reply, the reconnect
// question, the bootstrap view, and the sign-in and sign-out outcomes.

#include "os/ui/mvc/XmlApplicationController.h"

#include "devserver/DevServer.h"
#include "devserver/EventLoopWait.h"
#include "devserver/ServiceException.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/UiTestSupport.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/UiApplicationController.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/view/BootstrapView.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/security/User.h"
#include "rt/log/LogCapture.h"
#include "rt/storage/ApplicationStorage.h"
#include "rt/system/ApplicationInfo.h"
#include "tk/controls/TextInput.h"
#include "tk/popups/Alert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace uitest;
using devservertest::waitUntil;
using os::ui::event::ServiceEvent;
using os::ui::mvc::ViewManager;
using os::ui::mvc::XmlApplicationController;
using os::ui::security::SecurityManager;

// Keeps the questions it is asked and the exits it is asked for.
class TestController : public XmlApplicationController {
public:
    // One question as it was put. The callback is kept with it, so a test can play the user later
    // by calling it with a button's flag.
    struct Question {
        QString message;
        QString title;
        std::uint32_t flags;
        Answer answer;
    };
    std::vector<Question> questions;
    QStringList exits;
    // Counts the passes that reach updateView, which lets a test tell a commit pass that was held
    // back from one that ran.
    int viewUpdates = 0;

    void updateView(const rt::Value& data = rt::Value::null()) override
    {
        ++viewUpdates;
        XmlApplicationController::updateView(data);
    }
    // Answers true without ending anything, so a test can go on and check whether the exit was a
    // forced one.
    bool exit(bool force) override
    {
        exits << (force ? QStringLiteral("forced") : QStringLiteral("asked"));
        return true;
    }
    using XmlApplicationController::hasRemoteServer;

protected:
    // Shows no alert and does not call the answer. The flow stops here until the test answers,
    // which makes each reconnect step observable.
    void showQuestion(const QString& message, const QString& title, std::uint32_t flags, const Answer& answer) override
    {
        questions.push_back({message, title, flags, answer});
    }
};

// Keeps what it is asked to open, as "class -> target".
class RecordingViewManager : public ViewManager {
public:
    QStringList opened;
    // Opens nothing and gives the view straight back, so no window or pop-up comes up.
    rt::Value open(const rt::Value& view, const rt::Value& target, const rt::Value&, const rt::Value&, const rt::Value&,
                   const rt::Value&, const rt::Value&, const rt::Value&) override
    {
        const QString name =
            view.isObject() ? view.objectPtr()->qualifiedClassName().section(u':', -1) : view.toString();
        // An object is named by the part of its class name after the last colon, and a null target
        // is written as "default". Opening the bootstrap view in a window thus gives
        // "BootstrapView -> _window".
        opened << name + QStringLiteral(" -> ") + (target.isNullish() ? QStringLiteral("default") : target.toString());
        return view;
    }
};

// Real time: the development server answers on the event loop.
struct XmlApplicationControllerTest : UiTest {
    QTemporaryDir storage;
    QTemporaryDir package;
    // Belongs to the fixture object and so survives fresh(), which replaces the singletons and the
    // controller but keeps this server and its address.
    devserver::DevServer server;
    std::shared_ptr<RecordingViewManager> views = rt::make<RecordingViewManager>();
    std::shared_ptr<TestController> app;
    // Raised with APPLICATION_MODEL_COMPLETE, so it grows when a model has been applied and not
    // for a failed request.
    int models = 0;
    int completes = 0;
    // The security manager's "user" events.
    int replies = 0;

    void SetUp() override
    {
        UiTest::SetUp();
        // Needed because fresh() runs SetUp again on the same fixture object, where the counts of
        // the row before would otherwise remain.
        models = completes = replies = 0;
        runOn(kerneltest::webPlatform());
        rt::ApplicationInfo::setUrl(QString());
        // Package and storage point to temporary directories before the controller is made, so a
        // test neither reads the program's own boot document nor touches real settings.
        rt::ApplicationInfo::setPackageDirectory(package.path());
        rt::ApplicationStorage::setDirectory(storage.path());
        // Started on the first pass only; after fresh() it is still running.
        if (!server.isRunning())
            ASSERT_TRUE(server.start());
        views = rt::make<RecordingViewManager>();
        // Installed before the controller is made, so whatever it opens later goes to the
        // recorder.
        ViewManager::setInstance(views);
        SecurityManager::getInstance()->addEventListener(
            SecurityManager::USER, rt::Listener::function([this](const rt::EventPtr&) { ++replies; }));
        app = rt::make<TestController>();
        app->setProfile(QStringLiteral("web"));
        app->setName(QStringLiteral("vesk"));
        app->addEventListener(os::ui::mvc::ApplicationController::APPLICATION_MODEL_COMPLETE,
                              rt::Listener::function([this](const rt::EventPtr&) { ++models; }));
        app->addEventListener(os::ui::mvc::ApplicationController::COMPLETE,
                              rt::Listener::function([this](const rt::EventPtr&) { ++completes; }));
    }
    void TearDown() override
    {
        // The controller is released first, while the directories and singletons it was made with
        // are still in place.
        app.reset();
        rt::ApplicationInfo::reset();
        rt::ApplicationStorage::reset();
        UiTest::TearDown();
    }
    // A new start for the next row of a table: new singletons and controller, no stored settings.
    void fresh()
    {
        TearDown();
        // The directory is emptied by removing it and making it again at the same path, so the
        // QTemporaryDir member stays usable. The package directory is not touched: an
        // application.xml written for one row is still there in the next.
        QDir(storage.path()).removeRecursively();
        QDir().mkpath(storage.path());
        SetUp();
    }

    // Runs the network and the loop's deferred calls until `done`.
    bool waitFor(const std::function<bool()>& done) { return waitUntil(done); }
    void writePackaged(const QString& document)
    {
        // Opening for writing replaces an earlier document. The file is closed when the function
        // returns, so its text is on disk before a test boots.
        QFile file(QDir(package.path()).filePath(QStringLiteral("application.xml")));
        // A failure here leaves this helper only; the calling test runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
    }
    static void store(const QString& key, const rt::Value& value)
    {
        // Goes through the kernel's persistence manager, the same one stored() reads from, and
        // saves at once.
        const auto settings = os::kernel::Kernel::persistenceManager();
        settings->setProperty(key, value);
        settings->save();
    }
    static rt::Value stored(const QString& key) { return os::kernel::Kernel::persistenceManager()->getProperty(key); }
    // Both phases but the model's.
    void startUp()
    {
        // Returns before any model is there. The reply comes later on the event loop, so callers
        // follow this with waitFor on one of the counters.
        app->completeApplication();
        app->completeApplicationContext();
    }
    QString lastRequest() { return markup(xml(server.security().lastGetUserXML())); }
};

// --- Boot roads and settings

TEST_F(XmlApplicationControllerTest, BootReadsTheBootDocumentFromThePackageOrTheBootstrapAddress)
{
    // The first element carries another name and another address, so picking the first one instead
    // of the matching one would show in the server check. The placeholder stands for the address,
    // which is known only once the server runs.
    const QString choice = QStringLiteral("<applications><application name=\"other\" server=\"http://127.0.0.1:1\"/>"
                                          "<application category=\"/\" name=\"vesk\" domain=\"radio\" "
                                          "server=\"${server}\"><networks><network name=\"lan\" uri=\"${server}\">"
                                          "<probe>ping</probe></network></networks></application></applications>");
    const struct {
        const char* name;
        QString bootstrap;
    } cases[] = {{"no bootstrap: the package", QString()},
                 {"bootstrap app:: the package", QStringLiteral("app:")},
                 {"bootstrap address: posted to", QStringLiteral("server")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The packaged copy gets the address filled in here, while the server is given the text
        // with its placeholder. Either road must end with the same server address.
        const QString document = QString(choice).replace(QStringLiteral("${server}"), server.baseUrl());
        writePackaged(document);
        server.setBootDocument(choice);
        // "app:" counts as no remote server, so start-up has to read a boot document instead of
        // asking for the model directly.
        app->setServer(rt::Value(QStringLiteral("app:")));
        // The word "server" in the table is a marker, replaced here by the running server's
        // address. The other texts are used as they are.
        if (!c.bootstrap.isEmpty())
            app->setBootstrap(rt::Value(c.bootstrap == u"server" ? server.baseUrl() : c.bootstrap));
        const bool posted = c.bootstrap == u"server";

        app->completeApplicationContext(); // boots
        EXPECT_TRUE(app->booted()) << "the boot document is being read";
        // The second call to boot, which answers true. A first call answers false, as the tests
        // that call it directly check, because the document still has to be read.
        EXPECT_TRUE(app->boot()) << "once booted, boot asks for the model";
        ASSERT_TRUE(waitFor([&] { return models == 1; }));
        // An empty form proves that the package road sent nothing to the bootstrap address.
        EXPECT_EQ(server.lastBootstrapForm().isEmpty(), !posted);
        if (posted)
            EXPECT_EQ(server.lastBootstrapForm(), "classification=&domain=&category=&name=vesk");
        EXPECT_EQ(app->server().toString(), server.baseUrl()) << "the second element, category / and name vesk";
        EXPECT_EQ(app->domain(), QStringLiteral("radio"));
        ASSERT_EQ(app->networks()->length(), 1);
        EXPECT_EQ(app->networks()->at(0).get(QStringLiteral("probe")).toString(), QStringLiteral("ping"));
        const auto network = os::kernel::Kernel::networkManager();
        // Compared by address: both sides must hold the very same network object, not an equal
        // copy.
        EXPECT_EQ(network->networks()->getItemAt(0).objectPtr(), app->networks()->at(0).objectPtr())
            << "the network manager has the same entries";
        EXPECT_EQ(stored(QStringLiteral("server")).toString(), server.baseUrl()) << "saved";
        // The domain came from the boot document alone, so its presence shows that the document
        // was applied before the model was requested.
        EXPECT_EQ(lastRequest(), "<user preference=\"true\" acl=\"true\"><application domain=\"radio\" name=\"vesk\"/>"
                                 "</user>");
    }
}

TEST_F(XmlApplicationControllerTest, TheBootElementsAttributesAreJsonOrText)
{
    writePackaged(QStringLiteral("<applications><application name=\"vesk\" "
                                 "server='{\"variable\":\"${profile}\",\"web\":\"http://127.0.0.1:1\"}' "
                                 "bootstrap='{notjson}'/></applications>"));
    EXPECT_FALSE(app->boot());
    // Waits for the last thing the document sets, since no model can be expected from the address
    // it names.
    ASSERT_TRUE(waitFor([&] { return !app->bootstrap().isNullish(); }));
    EXPECT_TRUE(app->server().as<os::kernel::lang::Variant>()) << "a JSON object with a variable";
    // The variable is ${profile} and SetUp chose the profile "web", so the variant's current value
    // is its "web" entry, an http address.
    EXPECT_TRUE(app->hasRemoteServer()) << "its current value is a remote address";
    EXPECT_EQ(app->bootstrap().toString(), QStringLiteral("{notjson}")) << "no JSON: kept as text";
    // A failed request raises the "user" event too, so this counter also tells when a request
    // without success is over.
    ASSERT_TRUE(waitFor([&] { return replies == 1; })) << "the model request to that server has ended";
}

TEST_F(XmlApplicationControllerTest, StoredTextsReplaceWhatCodeSetAndEmptyOnesDoNot)
{
    const struct {
        const char* name;
        rt::Value stored;
        QString expected;
    } cases[] = {{"a stored server wins", rt::Value(QStringLiteral("http://stored")), QStringLiteral("http://stored")},
                 {"an empty one does not", rt::Value(QString()), QStringLiteral("http://code")},
                 {"nor does one that is no text", rt::Value(7), QStringLiteral("http://code")}};
    // The rows share one controller and one storage without fresh(), so every row writes its
    // stored value and sets the code's value again before it loads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(QStringLiteral("server"), c.stored);
        store(QStringLiteral("domain"), rt::Value(QStringLiteral("stored")));
        app->setServer(rt::Value(QStringLiteral("http://code")));
        app->load();
        EXPECT_EQ(app->server().toString(), c.expected);
        EXPECT_EQ(app->domain(), QStringLiteral("stored"));
    }
    app->setDomain(QString());
    app->save();
    EXPECT_FALSE(stored(QStringLiteral("domain")).toBoolean()) << "an empty value is written too";
    EXPECT_EQ(stored(QStringLiteral("name")).toString(), QStringLiteral("vesk"));
    EXPECT_EQ(stored(QStringLiteral("server")).toString(), QStringLiteral("http://code"));
}

TEST_F(XmlApplicationControllerTest, TheModelRequestNamesTheApplicationByItsAddress)
{
    app->setServer(rt::Value(server.baseUrl()));
    // A name with slashes is split for the request: "a/b/c" is sent as category "/b/" and name
    // "c", and its first part does not appear in the element.
    const struct {
        QString name;
        const char* element;
    } cases[] = {{QStringLiteral("vesk"), "<application name=\"vesk\"/>"},
                 {QStringLiteral("a/b/c"), "<application category=\"/b/\" name=\"c\"/>"}};
    for (const auto& c : cases) {
        app->setName(c.name);
        app->updateModel();
        // The pointer difference is the row's index, and the counter runs on across rows: the
        // first row waits for one reply, the second for two.
        ASSERT_TRUE(waitFor([&] { return replies == (&c - cases) + 1; }));
        EXPECT_EQ(lastRequest(), QStringLiteral("<user preference=\"true\" acl=\"true\">%1</user>").arg(c.element));
    }
}

// --- The application-model reply

TEST_F(XmlApplicationControllerTest, TheServerRoadAppliesEveryReplyAndNeverLogsTheDocument)
{
    // Holds values that must not reach the log, as attributes of the user and of the applications.
    // The loop at the end looks for them in every captured line.
    server.security().setUserDocument(
        QStringLiteral("<user name=\"alice\" secret=\"s3cr3t\"><application name=\"vesk\" label=\"Vesk+\" "
                       "oauthes=\"k-e-y\"/><application name=\"report\" label=\"Reports\"/></user>"));
    app->setServer(rt::Value(server.baseUrl()));
    // Captures from the debug level up and starts before start-up, so even the most detailed lines
    // of both requests are searched.
    rt::LogCapture log(rt::LogLevel::Debug);
    startUp();
    ASSERT_TRUE(waitFor([&] { return completes == 1; }));
    EXPECT_EQ(models, 1);
    EXPECT_FALSE(app->booted()) << "with a server the boot document is never read";
    // The element whose name matches the controller becomes the application itself; the other one
    // is reached through it by name.
    EXPECT_EQ(app->applicationMetamodel()->label(), QStringLiteral("Vesk+"));
    EXPECT_EQ(app->applicationMetamodel()->getApplicationMetamodel(QStringLiteral("report"))->label(),
              QStringLiteral("Reports"));

    app->updateModel();
    ASSERT_TRUE(waitFor([&] { return completes == 2; })) << "every reply raises the phases again";
    EXPECT_EQ(models, 2);

    const QStringList summaries = log.messages().filter(QStringLiteral("=======XmlApplicationController======="));
    ASSERT_EQ(summaries.size(), 2);
    // The summary names attributes without their values, one bracket for each application element
    // in document order: three names for the first and two for the second.
    EXPECT_TRUE(summaries[0].contains(QStringLiteral("application [name,label,oauthes] [name,label]")))
        << summaries[0].toStdString();
    for (const QString& line : log.messages())
        for (const char* secret : {"s3cr3t", "k-e-y", "alice", "Reports"})
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
}

TEST_F(XmlApplicationControllerTest, AFailedReplyAsksToReconnectOnTheNextTurn)
{
    int calls = 0;
    // Takes the place of the server's usual answer. Calls one and two fail and the third succeeds,
    // and setting the counter back to zero starts the sequence again.
    server.destinations().add(devserver::SecurityDestination::NAME, QStringLiteral("getUserXML"),
                              [&](const rt::ValueList&, devserver::Session&) -> rt::Value {
                                  if (++calls < 3)
                                      throw devserver::ServiceException(QStringLiteral("Server.Processing"),
                                                                        QStringLiteral("down"));
                                  return rt::Value(QStringLiteral("<user><application name=\"vesk\"/></user>"));
                              });
    // On ios the question offers no way to cancel, on android it does.
    const struct {
        const char* os;
        std::uint32_t flags;
    } cases[] = {{"ios", tk::Alert::OK}, {"android", tk::Alert::OK | tk::Alert::CANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        calls = 0;
        app->questions.clear();
        os::kernel::core::Core::setOs(QString::fromLatin1(c.os));
        app->setServer(rt::Value(server.baseUrl()));
        // The first row fails during start-up and the second in a later refresh, so both ways of
        // asking for the model lead to the question.
        if (&c == cases)
            app->completeApplicationContext(); // asks for the model
        else
            app->updateModel();
        ASSERT_TRUE(waitFor([&] { return !app->questions.empty(); }));
        EXPECT_EQ(app->questions[0].message, QStringLiteral("服务器连接失败，是否重连？"));
        EXPECT_EQ(app->questions[0].title, QStringLiteral("提示"));
        EXPECT_EQ(app->questions[0].flags, c.flags);
        // OK sends the request again. That is call two, which fails and brings a second question;
        // OK there leads to call three, which succeeds.
        app->questions[0].answer(tk::Alert::OK);
        ASSERT_TRUE(waitFor([&] { return app->questions.size() == 2; })) << "a second failure asks again";
        app->questions[1].answer(tk::Alert::OK);
        ASSERT_TRUE(waitFor([&] { return calls == 3 && models > 0; }));
        EXPECT_TRUE(app->exits.isEmpty());
        // Set back so that the next row waits for a model of its own.
        models = 0;
    }
    // Makes the next request fail again. The list still holds the android row's two questions, so
    // the new one is the third.
    calls = 0;
    app->updateModel();
    ASSERT_TRUE(waitFor([&] { return app->questions.size() == 3; }));
    // Declining to reconnect ends the application, and the exit is forced, not asked for.
    app->questions[2].answer(tk::Alert::CANCEL);
    EXPECT_EQ(app->exits, QStringList({"forced"}));

    // Without a remote server a failure asks nothing.
    app->setServer(rt::Value(QStringLiteral("app:")));
    const int before = replies;
    app->updateModel();
    ASSERT_TRUE(waitFor([&] { return replies > before; }));
    // The question is put a turn after the reply, so the loop needs time to run before its absence
    // means anything.
    devservertest::settle();
    EXPECT_EQ(app->questions.size(), 3u);
}

// A reply that holds no user document, a truncated one or a plain text, is
// logged once as such and asks to reconnect; the model stays as it was.
TEST_F(XmlApplicationControllerTest, AReplyThatIsNoXmlIsLoggedAndAsksToReconnect)
{
    // Shadows the fixture's counter of the same name for the rest of this test, which therefore
    // waits on the questions.
    const char* const replies[] = {"<user><application", "服务器维护中"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        server.destinations().add(
            devserver::SecurityDestination::NAME, QStringLiteral("getUserXML"),
            [reply](const rt::ValueList&, devserver::Session&) { return rt::Value(QString::fromUtf8(reply)); });
        app->questions.clear();
        // A new capture for each reply, so the count below covers this row alone.
        rt::LogCapture log(rt::LogLevel::Error);
        app->setServer(rt::Value(server.baseUrl()));
        if (reply == replies[0])
            app->completeApplicationContext(); // asks for the model
        else
            app->updateModel();
        ASSERT_TRUE(waitFor([&] { return !app->questions.empty(); }));
        int logged = 0;
        for (const QString& line : log.messages())
            logged += line.startsWith(QStringLiteral("the user document is no XML")) ? 1 : 0;
        EXPECT_EQ(logged, 1) << log.messages().join(u'\n').toStdString();
        // Checked in both rows without a reset in between: neither text may produce a model.
        EXPECT_EQ(models, 0);
        // Cancelling stops the retries, so no request of this row is repeated during the next.
        app->questions[0].answer(tk::Alert::CANCEL);
    }
}

TEST_F(XmlApplicationControllerTest, TheCommitPassWaitsForTheModel)
{
    // Two passes are requested while there is no model. They are merged, not queued, so just one
    // update follows when it arrives.
    app->commitProperties();
    app->commitProperties();
    EXPECT_EQ(app->viewUpdates, 0) << "held back";
    app->setServer(rt::Value(server.baseUrl()));
    startUp();
    ASSERT_TRUE(waitFor([&] { return models == 1; }));
    EXPECT_EQ(app->viewUpdates, 1) << "once, when the model arrived";
    app->updateModel();
    ASSERT_TRUE(waitFor([&] { return models == 2; }));
    EXPECT_EQ(app->viewUpdates, 1) << "the held-back pass ran once";
}

// --- The bootstrap view

TEST_F(XmlApplicationControllerTest, AnUnreadableBootDocumentOpensTheBootstrapView)
{
    // The missing document has to come first, because the package directory keeps whatever a later
    // row writes into it.
    const struct {
        const char* name;
        bool packaged;
        QString document;
    } cases[] = {{"missing", false, QString()},
                 {"no XML", true, QStringLiteral("<html><body>oops")},
                 {"a text", true, QStringLiteral("just words")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.packaged)
            writePackaged(c.document);
        rt::LogCapture log(rt::LogLevel::Error);
        EXPECT_FALSE(app->boot());
        ASSERT_TRUE(waitFor([&] { return !views->opened.isEmpty(); }));
        // The web profile puts the view into a window; the mobile one in the next test uses the
        // default target.
        EXPECT_EQ(views->opened, QStringList({"BootstrapView -> _window"}));
        EXPECT_TRUE(log.contains(QStringLiteral("applicationXMLIOErrorEvent.IO_ERROR: ")));
        EXPECT_EQ(models, 0);
    }
}

TEST_F(XmlApplicationControllerTest, SavingTheBootstrapViewRunsWithTheTypedServerOrReadsAgain)
{
    // Served by the bootstrap address only. Nothing is packaged, so the first boot fails and
    // brings up the view.
    server.setBootDocument(QStringLiteral("<applications><application name=\"vesk\" server=\"${server}\"/>"
                                          "</applications>"));
    app->setProfile(QStringLiteral("mobile"));
    app->completeApplicationContext(); // boots
    ASSERT_TRUE(waitFor([&] { return !views->opened.isEmpty(); }));
    EXPECT_EQ(views->opened, QStringList({"BootstrapView -> default"})) << "mobile: the default target";
    const auto view = std::dynamic_pointer_cast<os::ui::mvc::view::BootstrapView>(app->bootstrapView());
    ASSERT_TRUE(view);

    // Nothing typed, no bootstrap: nothing further.
    view->confirm();
    // Gives a wrongly sent request time to arrive before the counter is checked.
    devservertest::settle();
    EXPECT_EQ(models, 0);
    EXPECT_TRUE(stored(QStringLiteral("server")).isNullish());

    // A bootstrap address: the boot document is read again from it.
    app->setBootstrap(rt::Value(server.baseUrl()));
    view->confirm();
    ASSERT_TRUE(waitFor([&] { return models == 1; }));
    EXPECT_EQ(server.lastBootstrapForm(), "classification=&domain=&category=&name=vesk");

    // A typed server: saved, and the model asked for at once.
    view->applicationServer()->setText(server.baseUrl() + QStringLiteral("/"));
    view->confirm();
    ASSERT_TRUE(waitFor([&] { return models == 2; }));
    EXPECT_EQ(stored(QStringLiteral("server")).toString(), server.baseUrl() + QStringLiteral("/"));
    EXPECT_EQ(app->bootstrapView(), view) << "made once";
}

// --- Sign-in

struct SignInTest : XmlApplicationControllerTest {
    // Asks for the singleton on each call instead of keeping it, since SetUp and fresh() work with
    // new ones.
    static std::shared_ptr<SecurityManager> manager() { return SecurityManager::getInstance(); }

    // Plays the end of a service call without the server: it packs the result or the fault into an
    // operation and raises the event on the security manager. A null argument is left out, so one
    // call can report success or failure. The tests check the effects right after it returns, with
    // no wait.
    void answer(const QString& type, const rt::Value& result, const rt::Value& fault)
    {
        auto operation = rt::make<os::ui::rpc::Operation>(nullptr, type);
        if (!result.isNullish())
            operation->setResult(result);
        if (!fault.isNullish())
            operation->setFault(fault);
        manager()->dispatchEvent(rt::makeEvent<ServiceEvent>(type, rt::Value::null(), rt::Value::null(), operation));
    }
};

TEST_F(SignInTest, LoginOpensTheFormAndItsOutcomeClosesItOrKeepsIt)
{
    const struct {
        const char* profile;
        const char* target;
    } cases[] = {{"web", "_popup"}, {"mobile", "application"}};
    for (const auto& c : cases) {
        app->setProfile(QString::fromLatin1(c.profile));
        views->opened.clear();
        app->login();
        EXPECT_EQ(views->opened, QStringList({QStringLiteral("LoginView -> ") + QLatin1String(c.target)}));
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<os::ui::security::LoginView>(app->loginView()));

    rt::LogCapture log(rt::LogLevel::Error);
    answer(SecurityManager::LOGIN, rt::Value::null(), rt::Value(QStringLiteral("bad credentials")));
    EXPECT_TRUE(log.contains(QStringLiteral("登录失败，请重新登录！错误原因：bad credentials")));
    // The listener serves as the sign of an open form. A fault leaves it in place, a result
    // removes it.
    EXPECT_TRUE(manager()->hasEventListener(SecurityManager::LOGIN)) << "the form stays for another attempt";

    answer(SecurityManager::LOGIN, rt::Value(QStringLiteral("<user/>")), rt::Value::null());
    EXPECT_FALSE(manager()->hasEventListener(SecurityManager::LOGIN));
    // Success ends the login without a request of its own; the model is asked for here in the
    // cancelled case of the next test.
    EXPECT_TRUE(server.security().lastGetUserXML().isEmpty()) << "a sign-in asks for nothing more";
}

TEST_F(SignInTest, ACancelledLoginAsksForTheModelWithoutAUserOnce)
{
    app->setServer(rt::Value(server.baseUrl()));
    // With authentication set, start-up opens the login first and holds the model request back
    // until the login has ended.
    app->setAuthentication(rt::Value(QStringLiteral("required")));
    startUp();
    EXPECT_EQ(views->opened, QStringList({"LoginView -> _popup"})) << "authentication: the login at start-up";
    EXPECT_TRUE(server.security().lastGetUserXML().isEmpty());

    // An event without an operation carries neither result nor fault, which the controller takes
    // as a cancelled login.
    manager()->dispatchEvent(rt::makeEvent<ServiceEvent>(SecurityManager::LOGIN));
    EXPECT_FALSE(manager()->hasEventListener(SecurityManager::LOGIN));
    ASSERT_TRUE(waitFor([&] { return models == 1; }));
    EXPECT_EQ(lastRequest(), "<user preference=\"true\" acl=\"true\"><application name=\"vesk\"/></user>");

    // A second cancelled login must not ask again. The loop is run before the check, so a further
    // reply would have raised the count to two.
    app->login();
    manager()->dispatchEvent(rt::makeEvent<ServiceEvent>(SecurityManager::LOGIN));
    devservertest::settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(replies, 1) << "the model was asked for already";
}

TEST_F(SignInTest, LogoutClearsTheContextsUserOrLogsItsFault)
{
    // Puts a value in place that both outcomes can be measured against: the fault has to leave it
    // and the successful logout has to clear it.
    app->context().set(QStringLiteral("user"), rt::Value(QStringLiteral("someone")));
    app->login();
    rt::LogCapture log(rt::LogLevel::Error);
    answer(SecurityManager::LOGOUT, rt::Value::null(), rt::Value(QStringLiteral("gone")));
    EXPECT_TRUE(log.contains(QStringLiteral("注销失败！错误原因：gone")));
    EXPECT_EQ(app->context().get(QStringLiteral("user")).toString(), QStringLiteral("someone"));
    answer(SecurityManager::LOGOUT, rt::Value(true), rt::Value::null());
    EXPECT_TRUE(app->context().get(QStringLiteral("user")).isNull());
}

TEST_F(SignInTest, TheControllersServiceIsTheManagers)
{
    EXPECT_EQ(manager()->securityService(), app->securityService());
    const auto other = rt::make<os::ui::security::SecurityService>();
    // Setting the service on the controller must pass it on to the manager, so the two cannot
    // drift apart.
    app->setSecurityService(other);
    EXPECT_EQ(manager()->securityService(), other);
}

} // namespace

namespace {

using os::ui::mvc::UiApplicationController;

TEST_F(XmlApplicationControllerTest, TheUiControllerMakesANewPrincipalOfEveryReply)
{
    // SetUp has already made a controller, so the instance is reset and the fixture's pointer
    // released before another kind is made. From here on the test works with ui alone.
    os::ui::mvc::ApplicationController::resetInstance();
    app.reset();
    const auto ui = rt::make<UiApplicationController>();
    ui->setProfile(QStringLiteral("web"));
    ui->setName(QStringLiteral("vesk"));
    ui->setServer(rt::Value(server.baseUrl()));
    ui->addEventListener(os::ui::mvc::ApplicationController::COMPLETE,
                         rt::Listener::function([this](const rt::EventPtr&) { ++completes; }));
    int principals = 0;
    ui->addEventListener(os::ui::mvc::ApplicationController::PRINCIPAL_CHANGE,
                         rt::Listener::function([&](const rt::EventPtr&) { ++principals; }));
    // One application element stands before the roles and one after them, so both have to be taken
    // out of the user's document while the role stays.
    server.security().setUserDocument(QStringLiteral(
        "<user name=\"alice\"><application name=\"vesk\" label=\"Vesk+\"/><roles><role name=\"listener\"/></roles>"
        "<application name=\"report\" label=\"Reports\"/></user>"));
    EXPECT_TRUE(ui->createClassLoader().as<rt::Class>()) << "a class, not an instance";

    ui->completeApplication();
    ui->completeApplicationContext();
    ASSERT_TRUE(waitFor([&] { return completes == 1; }));
    const auto first = ui->user();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), QStringLiteral("alice"));
    ASSERT_EQ(first->roleList().size(), 1u);
    EXPECT_FALSE(first->getXML()->firstChild(QStringLiteral("application"))) << "the application elements went";
    EXPECT_EQ(ui->applicationMetamodel()->label(), QStringLiteral("Vesk+"));
    EXPECT_EQ(ui->applicationMetamodel()->getApplicationMetamodel(QStringLiteral("report"))->label(),
              QStringLiteral("Reports"));
    // The context must hold the same user object that the controller answers, so the comparison is
    // by address.
    EXPECT_EQ(ui->context().get(QStringLiteral("user")).objectPtr(), first.get());
    // The metamodel is held through an interface pointer, which may point to another part of the
    // object. The cast finds its rt::Object part, so the addresses can be compared.
    EXPECT_EQ(ui->context().get(QStringLiteral("application")).objectPtr(),
              dynamic_cast<rt::Object*>(ui->applicationMetamodel().get()));

    ui->updateModel();
    ASSERT_TRUE(waitFor([&] { return completes == 2; }));
    // The test still holds the first user, so the second cannot reuse its address, and the
    // difference proves a new object.
    EXPECT_NE(ui->user(), first) << "replaced, never updated in place";
    EXPECT_EQ(ui->principal().objectPtr(), ui->user().get());
    EXPECT_EQ(principals, 2);
}

} // namespace

namespace {

TEST_F(XmlApplicationControllerTest, ThePackagedBootDocumentNamesTheApplication)
{
    // Undoes the temporary package directory from SetUp, so the boot document that really ships
    // with the program is read.
    rt::ApplicationInfo::reset(); // the program's own package
    rt::ApplicationInfo::setUrl(QString());
    app->completeApplicationContext();
    // Waits for the reply and not for a model, since the request may fail when no server answers
    // at the packaged address.
    ASSERT_TRUE(waitFor([&] { return replies == 1; })) << "read, applied, and the model asked for";
    EXPECT_TRUE(views->opened.isEmpty()) << "no bootstrap view";
    // SetUp gives the controller only a profile and a name, so domain and classification must come
    // from the packaged document.
    EXPECT_EQ(app->domain(), QStringLiteral("vesk"));
    EXPECT_EQ(app->classification(), QStringLiteral("app"));
}

} // namespace
