/*
 * Runs the device's network manager against a loopback HTTP server and checks which configured
 * network it settles on, and when it looks again. The fixture keeps two logs, the requests the
 * server saw and the new values carried by the manager's change events. A case adds networks,
 * starts a pass with monitor(), runs the event loop until the logs fill, lets it settle so that
 * surplus requests or events can show up, and then compares. The system's own connection notices
 * are switched off, so a pass starts from the test's calls, from notifyChanged() or from the
 * polling timer. One case leaves the manager aside and watches a single address with a UrlMonitor.
 */
#include "os/device/net/DeviceNetworkManager.h"

#include "../DeviceTestSupport.h"
#include "devserver/EventLoopWait.h"
#include "devserver/HttpServer.h"
#include "os/kernel/Kernel.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/event/ChangeEvent.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/events/StatusEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/net/NetworkConnectivity.h"
#include "rt/net/UrlMonitor.h"

namespace {

using os::device::net::DeviceNetworkManager;

// A server whose "/up" answers and whose "/down" fails; it records each
// request as "METHOD path".
struct ProbeServer {
    // A constructor cannot report a failed listen(), so the fixture's SetUp() checks isListening()
    // instead.
    ProbeServer() { server.listen(); }
    QString address(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(QLatin1String(path));
    }
    // Declared before the server, whose handler appends to it: members are destroyed in reverse
    // order, so the list outlives the handler.
    QStringList requests;
    devserver::HttpServer server{[this](const devserver::HttpServerRequest& request) {
        requests << QString::fromLatin1(request.method + ' ' + request.path);
        // Every path other than "/up" gets the 503, not just "/down".
        return request.path == "/up" ? devserver::HttpServerResponse::text(200, "")
                                     : devserver::HttpServerResponse::text(503, "down");
    }};
};

struct DeviceNetworkManagerTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        // Only the test speaks of connection changes.
        rt::NetworkConnectivity::setSystemBackendAllowed(false);
        ASSERT_TRUE(probes.server.isListening());
        fresh();
    }
    void TearDown() override
    {
        // The fixture lets go of its manager while the system backend is still off.
        manager.reset();
        rt::NetworkConnectivity::setSystemBackendAllowed(true);
        DeviceTest::TearDown();
    }

    // A new manager, whose changes are recorded from now on.
    void fresh()
    {
        // Cases that loop over a table call this for each row, because SetUp() runs only once per
        // test. The logs are cleared too, or a row would be compared with the requests of the row
        // before.
        manager = rt::make<DeviceNetworkManager>();
        changes.clear();
        probes.requests.clear();
        manager->addEventListener(DeviceNetworkManager::NETWORK_CHANGE,
                                  rt::Listener::function([this](const rt::EventPtr& e) {
                                      // An event of another type is logged as "?", so it fails the
                                      // comparison instead of being dropped. A null network is
                                      // logged as "null".
                                      const auto change = std::dynamic_pointer_cast<os::kernel::event::ChangeEvent>(e);
                                      changes << (change ? change->newValue.toString() : QStringLiteral("?"));
                                  }));
    }

    // The order of the list matters: the manager tries the networks from the first to the last.
    void configure(const QList<std::pair<const char*, QString>>& networks)
    {
        for (const auto& [name, uri] : networks) {
            const auto entry = rt::PlainObject::create();
            entry->set(QStringLiteral("name"), QString::fromLatin1(name));
            entry->set(QStringLiteral("uri"), uri);
            manager->networks()->addItem(rt::Value(entry));
        }
    }

    // Runs the loop until the probe has decided, or until the guard time.
    void waitForDecision(int requests)
    {
        // The result of the wait is not used; if the 5000 ms run out, the comparisons that follow
        // in the case show what is missing. `requests` counts only what reaches the server, so a
        // refused address must not be included.
        devservertest::waitUntil([&] { return probes.requests.size() >= requests && !changes.isEmpty(); }, 5000);
    }

    ProbeServer probes;
    std::shared_ptr<DeviceNetworkManager> manager;
    QStringList changes;
};

// A loopback address where nothing listens.
QString refusedAddress()
{
    // Listening once makes the system hand out a free port; after stop() a connection to that port
    // is refused. The handler is there only because the server needs one.
    devserver::HttpServer closed(
        [](const devserver::HttpServerRequest&) { return devserver::HttpServerResponse::text(200, ""); });
    closed.listen();
    const quint16 port = closed.port();
    closed.stop();
    return QStringLiteral("http://127.0.0.1:%1/up").arg(port);
}

TEST_F(DeviceNetworkManagerTest, TheFirstNetworkThatAnswersBecomesTheNetwork)
{
    struct Case {
        const char* label;
        QList<std::pair<const char*, QString>> networks;
        QStringList requests;
        QStringList changes;
    };
    const QString refused = refusedAddress();
    // In the last row two networks are tried but one request is expected: the refused address
    // never reaches the server, and "/down" answers 503. With none left the network becomes null.
    const Case cases[] = {
        {"first answers",
         {{"office", probes.address("/up")}, {"mobile", probes.address("/up")}},
         {"HEAD /up"},
         {"office"}},
        {"only the second",
         {{"office", probes.address("/down")}, {"mobile", probes.address("/up")}},
         {"HEAD /down", "HEAD /up"},
         {"mobile"}},
        {"none", {{"office", refused}, {"mobile", probes.address("/down")}}, {"HEAD /down"}, {"null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fresh();
        configure(c.networks);
        // Until a pass has decided, the network is "any", which is different from the null of a
        // pass that found none.
        EXPECT_EQ(manager->network().toString(), QStringLiteral("any"));
        EXPECT_TRUE(manager->monitor());
        waitForDecision(c.requests.size());
        // Nothing further comes once the pass has decided.
        devservertest::settle();
        EXPECT_EQ(probes.requests, c.requests);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(manager->network().toString(), c.changes.last());
    }
}

TEST_F(DeviceNetworkManagerTest, PastTheLastNetworkTriedThereIsNone)
{
    // No networks: nothing tried, nothing changed.
    EXPECT_FALSE(manager->monitor());
    EXPECT_EQ(manager->network().toString(), QStringLiteral("any"));
    EXPECT_TRUE(changes.isEmpty());

    configure({{"office", probes.address("/up")}});
    // The argument is the index to start from. With one network the only index is 0, so 1 is past
    // the end: monitor() returns false and sets the network to null without sending a request.
    EXPECT_FALSE(manager->monitor(1));
    EXPECT_TRUE(manager->network().isNull());
    // The network is already null, so the second call raises no further change.
    EXPECT_FALSE(manager->monitor(1));
    EXPECT_EQ(changes, QStringList{QStringLiteral("null")});
    EXPECT_TRUE(probes.requests.isEmpty());
}

TEST_F(DeviceNetworkManagerTest, AConnectionChangeStartsANewPassAndSilencesTheOldOne)
{
    // A and B, B up: B decides, and the runtime context says so.
    configure({{"A", probes.address("/down")}, {"B", probes.address("/up")}});
    ASSERT_TRUE(manager->monitor());
    waitForDecision(2);
    devservertest::settle();
    EXPECT_EQ(probes.requests, (QStringList{"HEAD /down", "HEAD /up"}));
    EXPECT_EQ(changes, QStringList{"B"});
    // The decision is also published in the runtime context, where other code reads it.
    EXPECT_EQ(rt::Value(os::kernel::core::Core::context()).get(QStringLiteral("network")).toString(), "B");

    // A change while on B: one new pass from A; the old monitors say nothing.
    probes.requests.clear();
    // Only the requests were cleared. `changes` still holds the first "B", so a repeated notice
    // would show as two entries.
    rt::NetworkConnectivity::getInstance()->notifyChanged();
    devservertest::waitUntil([&] { return probes.requests.size() >= 2; }, 5000);
    devservertest::settle();
    EXPECT_EQ(probes.requests, (QStringList{"HEAD /down", "HEAD /up"}));
    EXPECT_EQ(changes, QStringList{"B"}) << "the same result raises nothing";
}

TEST_F(DeviceNetworkManagerTest, WithoutASystemBackendTheConnectionIsCheckedEveryMinute)
{
    rt::TestClock clock;
    // Dropped after the test clock is in place, so that the connectivity instance made next counts
    // its polling time on that clock. The manager is made anew as well, to listen to this
    // instance.
    rt::Singletons::resetAll();
    fresh();
    const auto connectivity = rt::NetworkConnectivity::getInstance();
    EXPECT_FALSE(connectivity->usesSystemBackend());
    int notices = 0;
    connectivity->addEventListener(rt::NetworkConnectivity::CHANGE,
                                   rt::Listener::function([&notices](const rt::EventPtr&) { ++notices; }));
    configure({{"A", probes.address("/up")}});
    // One millisecond short of the interval gives no notice, and the next one completes it, which
    // pins the interval exactly.
    clock.advance(rt::NetworkConnectivity::POLL_MS - 1);
    EXPECT_EQ(notices, 0);
    clock.advance(1);
    EXPECT_EQ(notices, 1);
    // That notice started a pass: its HEAD is under way.
    devservertest::waitUntil([&] { return !probes.requests.isEmpty(); }, 5000);
    EXPECT_EQ(probes.requests, QStringList{"HEAD /up"});
}

TEST_F(DeviceNetworkManagerTest, AMonitorReportsTheStatusCodeAndWhetherItIsBelow400)
{
    // A refused connection has no HTTP status, so its code is 0 and it counts as unavailable.
    const struct {
        QString address;
        int code;
        bool available;
    } cases[] = {
        {probes.address("/up"), 200, true},
        {probes.address("/down"), 503, false},
        {refusedAddress(), 0, false},
    };
    for (const auto& c : cases) {
        // No method is set; the last check of the case shows that the monitor sends a HEAD.
        rt::HttpRequest request;
        request.url = c.address;
        const auto watcher = rt::make<rt::UrlMonitor>(request);
        int reports = 0;
        watcher->addEventListener(rt::StatusEvent::STATUS,
                                  rt::Listener::function([&reports](const rt::EventPtr&) { ++reports; }));
        watcher->start();
        devservertest::waitUntil([&] { return reports > 0; }, 5000);
        EXPECT_EQ(watcher->statusCode(), c.code) << c.address.toStdString();
        EXPECT_EQ(watcher->available(), c.available) << c.address.toStdString();
        // A connection change checks again while it runs, not once stopped.
        rt::NetworkConnectivity::getInstance()->notifyChanged();
        devservertest::waitUntil([&] { return reports > 1; }, 5000);
        EXPECT_EQ(reports, 2);
        // Stopped before the row ends, since `reports` is local to the row and the listener holds
        // a reference to it.
        watcher->stop();
        rt::NetworkConnectivity::getInstance()->notifyChanged();
        devservertest::settle();
        EXPECT_EQ(reports, 2);
    }
    EXPECT_EQ(probes.requests.first(), "HEAD /up") << "a HEAD";
}

TEST_F(DeviceNetworkManagerTest, IsTheNetworkManagerOfTheDeviceRuntime)
{
    for (const char* os : {"linux", "android"}) {
        runOn(kerneltest::platform(os));
        loadContext();
        // The cast gives null for any other manager, so this checks the type made for each
        // platform.
        EXPECT_TRUE(std::dynamic_pointer_cast<DeviceNetworkManager>(os::kernel::Kernel::networkManager())) << os;
    }
}

} // namespace
