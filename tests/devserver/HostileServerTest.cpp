// The runtime's HTTP client against servers that misbehave: a reply that
// never ends, and one that stops halfway. What the client holds stays within
// its limits, and each such transfer fails as a lost connection would, so
// that a remote call gets the channel's fault. Idle times run on the test
// clock; the sockets on the real loop.

#include "EventLoopWait.h"
#include "SilentServer.h"
#include "devserver/HttpServer.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/net/HttpClient.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/Fault.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/Responder.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hostiletest {

using devservertest::waitUntil;

constexpr qint64 MIB = 1024 * 1024;

// Answers every request with a status line and headers, then `endless`: body
// bytes for as long as the client takes them, or else the first `partial`
// bytes of the body its headers announce, and nothing more until told.
class HostileServer {
public:
    explicit HostileServer(bool endless) : m_endless(endless)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QString url(const QString& path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // Clients that connected, and those that went again.
    int connections() const { return m_connections; }
    int closed() const { return m_closed; }
    // One more byte to every stalled client.
    void trickle()
    {
        for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
            socket->write("x");
    }

private:
    void serve(QTcpSocket* socket)
    {
        ++m_connections;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++m_closed; });
        // The request itself is of no interest; its bytes are dropped.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        if (!m_endless) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\nContent-Length: 1000\r\n\r\n" +
                          QByteArray(10, 'x'));
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\nConnection: close\r\n\r\n");
        const auto more = [socket] {
            if (socket->bytesToWrite() < MIB)
                socket->write(QByteArray(MIB, 'x'));
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    bool m_endless;
    QTcpServer m_server;
    int m_connections = 0;
    int m_closed = 0;
};

struct Outcome {
    bool completed = false;
    bool failed = false;
    bool ended() const { return completed || failed; }
};

std::shared_ptr<Outcome> watch(const rt::HttpLoaderPtr& loader)
{
    auto outcome = std::make_shared<Outcome>();
    loader->addEventListener(rt::Event::COMPLETE,
                             rt::Listener::function([outcome](const rt::EventPtr&) { outcome->completed = true; }));
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR,
                             rt::Listener::function([outcome](const rt::EventPtr&) { outcome->failed = true; }));
    return outcome;
}

// The fault code of a remote call to the endpoint, once it has one.
std::shared_ptr<QString> callFault(const QString& endpoint)
{
    auto service = rt::remoting::RemoteObject::create(QStringLiteral("mathServiceRO"));
    service->setEndpoint(endpoint);
    auto code = std::make_shared<QString>();
    service->getOperation(QStringLiteral("add"))
        ->send({1, 2})
        ->addResponder(rt::remoting::Responder::create(
            [](const rt::Value&) {},
            [code](const rt::Value& e) { *code = e.as<rt::remoting::FaultEvent>()->fault()->faultCode(); }));
    return code;
}

class HostileServerTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Singletons::resetAll(); }
    void TearDown() override { rt::Singletons::resetAll(); }
};

TEST_F(HostileServerTest, AReplyPastTheLimitIsAbortedWhileItArrives)
{
    HostileServer endless(true);
    // A remote call at the default limit: the channel fails, as with a lost connection.
    const auto fault = callFault(endless.url(QStringLiteral("/messagebroker/amf")));
    ASSERT_TRUE(waitUntil([&] { return !fault->isEmpty(); }, 60000));
    EXPECT_EQ(*fault, rt::remoting::ErrorMessage::MESSAGE_SEND_FAILED);

    rt::HttpClient::Limits limits;
    limits.maxResponseBytes = 2 * MIB;
    rt::HttpClient::setLimits(limits);
    auto loader = rt::HttpLoader::create();
    const auto outcome = watch(loader);
    rt::HttpRequest request;
    request.url = endless.url();
    loader->load(request);
    ASSERT_TRUE(waitUntil([&] { return outcome->ended(); }, 60000));
    EXPECT_TRUE(outcome->failed);
    EXPECT_TRUE(loader->tooLarge());
    EXPECT_TRUE(loader->data().isEmpty()) << "what arrived is let go";
    EXPECT_TRUE(waitUntil([&] { return endless.closed() == endless.connections(); }))
        << "the transfers are stopped: " << endless.closed() << " of " << endless.connections();
}

TEST_F(HostileServerTest, ADownloadStreamsToItsFileUnderItsOwnLimit)
{
    rt::HttpClient::Limits limits;
    limits.maxResponseBytes = MIB;
    limits.maxDownloadBytes = 4 * MIB;
    rt::HttpClient::setLimits(limits);
    const QByteArray content(3 * MIB, 'd');
    devserver::HttpServer finite([&](const devserver::HttpServerRequest&) {
        devserver::HttpServerResponse response;
        response.body = content;
        return response;
    });
    ASSERT_TRUE(finite.listen());
    HostileServer endless(true);
    QTemporaryDir folder;

    const struct {
        const char* what;
        QString url;
        bool completes;
    } cases[] = {
        {"larger than the memory limit", QStringLiteral("http://127.0.0.1:%1/f").arg(finite.port()), true},
        {"past its own limit", endless.url(), false},
    };
    for (const auto& c : cases) {
        const QString file = folder.filePath(QStringLiteral("downloads/file.bin"));
        QFile::remove(file);
        auto loader = rt::HttpLoader::create();
        const auto outcome = watch(loader);
        rt::HttpRequest request;
        request.url = c.url;
        request.saveTo = file;
        loader->load(request);
        ASSERT_TRUE(waitUntil([&] { return outcome->ended(); }, 60000)) << c.what;
        EXPECT_EQ(outcome->completed, c.completes) << c.what;
        EXPECT_TRUE(loader->data().isEmpty()) << c.what << ": nothing held in memory";
        QFile saved(file);
        if (c.completes) {
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_TRUE(saved.readAll() == content) << c.what;
        } else {
            EXPECT_FALSE(saved.exists()) << c.what << ": no file of a failed download";
            EXPECT_TRUE(loader->tooLarge()) << c.what;
        }
    }
}

TEST_F(HostileServerTest, AStalledReplyFailsAfterTheIdleTime)
{
    rt::TestClock clock;
    HostileServer stalled(false);
    auto loader = rt::HttpLoader::create();
    const auto outcome = watch(loader);
    rt::HttpRequest request;
    request.url = stalled.url();
    loader->load(request);
    ASSERT_TRUE(waitUntil([&] { return loader->data().size() == 10; }));
    clock.advance(59999);
    devservertest::settle();
    EXPECT_FALSE(outcome->ended());
    // A byte now and then keeps a slow reply going.
    stalled.trickle();
    ASSERT_TRUE(waitUntil([&] { return loader->data().size() == 11; }));
    clock.advance(59999);
    EXPECT_FALSE(outcome->ended());
    clock.advance(1);
    EXPECT_TRUE(outcome->failed);
    EXPECT_TRUE(loader->timedOut());

    // A remote call to a server that never answers gets the channel's fault.
    devservertest::SilentServer silent;
    const auto fault = callFault(QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(silent.port()));
    ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }));
    clock.advance(60000);
    EXPECT_TRUE(waitUntil([&] { return !fault->isEmpty(); }));
    EXPECT_EQ(*fault, rt::remoting::ErrorMessage::MESSAGE_SEND_FAILED);
}

} // namespace hostiletest
