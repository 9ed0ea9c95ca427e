/*
 * Supplies the fakes and the fixture on which the peer tests run. FakeTransport makes connections,
 * and these make streams and group memberships. Each maker keeps a shared pointer to what it
 * returns, so a test can inspect an object even after the peer layer has dropped it. Calls from
 * the layer end in public fields, while events go the other way through report(), which succeed(),
 * fail(), close() and receive() use. PeerTest puts a new transport into the manager before each
 * test body runs.
 */
#pragma once

#include "../KernelTestSupport.h"
#include "os/kernel/core/Core.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/net/PeerManager.h"
#include "os/kernel/net/transport/IPeerTransport.h"
#include "os/kernel/net/transport/TransportEvent.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"

#include <QHash>

// A peer transport that records what the layer asks of it and lets a test
// play the far end: connection results, neighbours, received messages.
namespace peertest {

namespace transport = os::kernel::net::transport;
using Code = transport::TransportEvent::Code;
using os::kernel::event::OnDemandEventDispatcher;

// Sends the source a status event with the given code. The fill function adds details such as a
// description or message, and it runs before the dispatch because listeners read the event during
// it. Without one the step is skipped, since calling an empty std::function throws.
inline void report(rt::IEventDispatcher& source, Code code,
                   const std::function<void(transport::TransportEvent&)>& fill = {})
{
    auto event = transport::TransportEvent::status(code);
    if (fill)
        fill(*event);
    source.dispatchEvent(event);
}

struct FakeMicrophone : rt::Object, transport::IMicrophone {
    void configure(const Settings& s) override { settings = s; }
    // Stays empty until configure() is called, so a test can tell an untouched device from one
    // configured with default values.
    std::optional<Settings> settings;
};

struct FakeCamera : rt::Object, transport::ICamera {
    void configure(const Settings& s) override { settings = s; }
    // A camera without the exact mode keeps the size and runs at `maxFps` at most.
    Settings currentSettings() const override
    {
        Settings current = settings.value_or(Settings{});
        // The rate is capped when it is read, and the stored request stays as it was: 10 frames
        // wanted with maxFps at 5 reads as 5, and with the default of 1000 as 10.
        current.fps = std::min(current.fps, maxFps);
        return current;
    }
    std::optional<Settings> settings;
    double maxFps = 1000;
};

struct FakeStream : OnDemandEventDispatcher, virtual transport::IStream {
    // The parameter hides the member of the same name: the name before the bracket is the member,
    // the one moved from is the parameter.
    explicit FakeStream(QString target) : target(std::move(target)) {}
    void setClient(transport::IRemoteCallReceiverPtr c) override { client = std::move(c); }
    void configure(const Settings& s) override { settings = s; }
    void attachAudio(transport::IMicrophonePtr m) override { microphone = std::move(m); }
    void attachCamera(transport::ICameraPtr c) override { camera = std::move(c); }
    void publish(const QString& name, const QString& type) override
    {
        // Name and type share one text, such as "n:live", so one list shows content, order and
        // number of publishes.
        published.append(name + QLatin1Char(':') + type);
    }
    void send(const QString& handler, const rt::ValueList& arguments) override { sent.push_back({handler, arguments}); }
    QString videoCodec() const override { return codec; }
    // Only marks the stream, whose records stay readable for checks after the disposal.
    void dispose() override { disposed = true; }

    struct Message {
        QString handler;
        rt::ValueList arguments;
    };
    std::vector<Message> sent;
    // What videoCodec() answers, open for a test to change before the layer asks.
    QString codec = QStringLiteral("H264Avc");

    QString target;
    transport::IRemoteCallReceiverPtr client;
    std::optional<Settings> settings;
    transport::IMicrophonePtr microphone;
    transport::ICameraPtr camera;
    QStringList published;
    bool disposed = false;
};

// Every send is recorded as "kind target" with its message; sends answer
// "m1", "m2", ... or, when `failing`, a null text.
struct FakeMembership : OnDemandEventDispatcher, virtual transport::IGroupMembership {
    struct Sent {
        QString route;
        rt::Value message;
    };

    // Counted instead of flagged, so closing twice can be noticed.
    void close() override { ++closed; }
    QString post(const rt::Value& m) override { return record(QStringLiteral("post"), m); }
    QString sendToNearest(const rt::Value& m, const QString& address) override
    {
        return record(QStringLiteral("nearest ") + address, m);
    }
    QString sendToAllNeighbors(const rt::Value& m) override { return record(QStringLiteral("all"), m); }
    QString sendToNeighbor(const rt::Value& m, const QString& n) override
    {
        return record(QStringLiteral("neighbor ") + n, m);
    }
    // A predictable address that differs from the peer ID: "p1" gives "addr-p1".
    QString convertPeerIDToGroupAddress(const QString& peerID) override { return QStringLiteral("addr-") + peerID; }

    QString record(const QString& route, const rt::Value& message)
    {
        // A failing send leaves no record and uses up no number.
        if (failing)
            return {};
        sent.push_back({route, message});
        // The number is the size after adding, so the first send answers "m1" and the second "m2".
        return QStringLiteral("m%1").arg(sent.size());
    }
    // The far end sends this group a message.
    void receive(const rt::Value& message, Code code = Code::PostingReceived)
    {
        // Capturing by reference is enough, because report() calls the function before it returns.
        report(*this, code, [&](transport::TransportEvent& e) { e.message = message; });
    }

    std::vector<Sent> sent;
    bool failing = false;
    int closed = 0;
};

// Stays unconnected after connect() until the test calls succeed() or fail(), unless succeedAtOnce
// is set. Both states of the layer, waiting and connected, can thus be tested.
struct FakeConnection : OnDemandEventDispatcher, virtual transport::IConnection {
    void setClient(transport::IRemoteCallReceiverPtr c) override { client = std::move(c); }
    void connect(const QString& address) override
    {
        addresses.append(address);
        m_uri = address;
        // With this flag the success event is sent from inside connect(). A caller then hears it
        // only if it listened before connecting. The address is stored first, so uri() is already
        // right for those listeners.
        if (succeedAtOnce)
            succeed();
    }
    void close() override
    {
        // The state changes before the event goes out, here and in succeed() and fail(), so a
        // listener that asks connected() gets the new answer. The event is sent even if the
        // connection was never up.
        m_connected = false;
        report(*this, Code::ConnectClosed);
    }
    bool connected() const override { return m_connected; }
    QString uri() const override { return m_uri; }
    transport::IStreamPtr createStream(const QString& target) override
    {
        streams.push_back(rt::make<FakeStream>(target));
        return streams.back();
    }
    transport::IGroupMembershipPtr joinGroup(const QString& descriptor) override
    {
        joined.append(descriptor);
        memberships.push_back(rt::make<FakeMembership>());
        return memberships.back();
    }
    void call(const QString& command, rt::remoting::IResponderPtr responder, const rt::ValueList& args) override
    {
        // The responder is kept and not answered, so the test decides when and how the reply
        // comes.
        calls.push_back({command, std::move(responder), args});
    }

    void succeed()
    {
        m_connected = true;
        report(*this, Code::ConnectSuccess);
    }
    void fail(Code code = Code::ConnectFailed)
    {
        m_connected = false;
        report(*this, code);
    }

    bool succeedAtOnce = false;
    transport::IRemoteCallReceiverPtr client;
    QStringList addresses;
    // Grows together with memberships: joined[i] is the descriptor for which memberships[i] was
    // made.
    QStringList joined;
    std::vector<std::shared_ptr<FakeStream>> streams;
    std::vector<std::shared_ptr<FakeMembership>> memberships;
    struct Call {
        QString command;
        rt::remoting::IResponderPtr responder;
        rt::ValueList args;
    };
    std::vector<Call> calls;

private:
    bool m_connected = false;
    QString m_uri;
};

struct FakeSharedObject : OnDemandEventDispatcher, virtual transport::ISharedObject {
    void connect(transport::IConnectionPtr c) override { connection = std::move(c); }
    // A later value replaces an earlier one under the same name. No synchronisation event follows
    // by itself; a test dispatches one where it needs it.
    void setProperty(const QString& name, const rt::Value& value) override { properties.insert(name, value); }

    QString name;
    QString uri;
    transport::IConnectionPtr connection;
    QHash<QString, rt::Value> properties;
};

struct FakeTransport : transport::IPeerTransport {
    transport::IConnectionPtr createConnection() override
    {
        connections.push_back(rt::make<FakeConnection>());
        return connections.back();
    }
    transport::ISharedObjectPtr getRemote(const QString& name, const QString& uri, bool, bool) override
    {
        // Makes a new object on each call, even for a name asked for before, so the list also
        // shows how often the layer asked. The two flags are ignored.
        auto object = rt::make<FakeSharedObject>();
        object->name = name;
        object->uri = uri;
        sharedObjects.push_back(object);
        return object;
    }
    transport::IMicrophonePtr enhancedMicrophone() override { return microphone; }
    transport::ICameraPtr defaultCamera() override { return camera; }
    transport::ICameraPtr getCamera(const QString& name) override
    {
        // The name is noted but does not choose the device: each name gets the same camera, or
        // null if none is set.
        cameraNames.append(name);
        return camera;
    }
    transport::IMicrophonePtr getMicrophone(int index) override
    {
        microphoneIndexes.append(index);
        return microphone;
    }

    // The newest connection, or null before the first. After a reconnect the older ones are
    // reached by index in connections.
    std::shared_ptr<FakeConnection> connection() const { return connections.empty() ? nullptr : connections.back(); }

    std::vector<std::shared_ptr<FakeConnection>> connections;
    std::vector<std::shared_ptr<FakeSharedObject>> sharedObjects;
    // Null unless a test sets them, which stands for a machine without that device.
    std::shared_ptr<FakeMicrophone> microphone;
    std::shared_ptr<FakeCamera> camera;
    QStringList cameraNames;
    QList<int> microphoneIndexes;
};

// The application controller as far as the peer layer reads it: the principal.
struct FakeController : os::kernel::core::IApplicationServices {
    QString server() const override { return {}; }
    bool isMobile() const override { return false; }
    bool isDesktop() const override { return false; }
    std::shared_ptr<rt::IList> loaders() override { return rt::ArrayList::create(); }
    rt::ObjectPtr principal() const override { return user; }
    rt::ObjectPtr user;
};

struct FakeSurface : os::kernel::core::ISurface {
    rt::ObjectPtr application() const override { return nullptr; }
    QSizeF applicationScreenSize() const override { return {}; }
    os::kernel::core::IApplicationServicesPtr applicationController() const override { return controller; }
    // Exists from the start, so a test can set its user before or after it hands the surface to
    // the core.
    std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
};

// Fresh singletons, the manager with the double installed, and the events
// of each type that a source sent.
struct PeerTest : kerneltest::KernelTest {
    void SetUp() override
    {
        // The base set-up has to come first, so that getInstance() is asked only afterwards and
        // the double goes into the manager this test will use.
        KernelTest::SetUp();
        manager = os::kernel::net::PeerManager::getInstance();
        fake = std::make_shared<FakeTransport>();
        manager->setTransport(fake);
    }
    void TearDown() override
    {
        // The surface is set through a static call and would otherwise outlast the test that
        // installed it.
        os::kernel::core::Core::setSurface(nullptr);
        KernelTest::TearDown();
    }

    void record(rt::IEventDispatcher& source, const QString& type)
    {
        // The type is copied because the caller's text may be a temporary. The captured pointer
        // ties the listener to the fixture, so the source must not send events after the test
        // object is gone.
        source.addEventListener(
            type, rt::Listener::function([this, type](const rt::EventPtr& e) { heard[type].push_back(e); }));
    }

    std::shared_ptr<os::kernel::net::PeerManager> manager;
    std::shared_ptr<FakeTransport> fake;
    // Events by type, in order of arrival. Looking up a type with [] inserts an empty list, so
    // isEmpty() proves silence only if no such lookup came before it.
    QHash<QString, std::vector<rt::EventPtr>> heard;
};

} // namespace peertest
