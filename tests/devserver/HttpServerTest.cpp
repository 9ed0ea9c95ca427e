// The HTTP server under clients that misbehave: what it holds stays within
// its limits, stalled clients are closed in time, and the others are served.
// Its time-outs run on the test clock; the sockets on the real loop.

#include "devserver/HttpServer.h"

#include "EventLoopWait.h"
#include "RawClient.h"
#include "devserver/DevServer.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/loop/TestClock.h"
#include "rt/net/HttpClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace httpservertest {

using devserver::HttpServer;
using devserver::HttpServerLimits;
using devserver::HttpServerRequest;
using devserver::HttpServerResponse;
using devservertest::RawClient;
using devservertest::settle;
using devservertest::waitUntil;

constexpr qint64 KIB = 1024;

// The empty line ends the request, and HTTP/1.1 keeps the connection open by default. Several of
// these can therefore be joined and sent down one connection.
QByteArray get(const QByteArray& path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n";
}

// The head alone, without the body it announces, so that a test can send a part of the body, look
// at the server, and send the rest later.
QByteArray postHead(qint64 length)
{
    return "POST /body HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

// Answers every request and keeps what it was sent.
struct Recorder {
    // The request is stored as a copy, so a test can still read its body, from memory or from its
    // file, after the handler has returned.
    HttpServerResponse operator()(const HttpServerRequest& request)
    {
        requests.append(request);
        return HttpServerResponse::text(200, reply);
    }
    QList<HttpServerRequest> requests;
    QByteArray reply = "ok";
};

// Members are destroyed in reverse order: the server goes first, while the recorder its handler
// calls, the spool folder and the clock are still there. Moving `m_server` up would break that.
class HttpServerTest : public ::testing::Test {
protected:
    void start(HttpServerLimits limits)
    {
        // The handler goes through the member, so a test can change the reply or read the requests
        // while the server runs.
        m_server = std::make_unique<HttpServer>([this](const HttpServerRequest& r) { return m_recorder(r); },
                                                std::move(limits));
        // A failed assertion leaves this function but not the test that called it.
        ASSERT_TRUE(m_server->listen());
    }
    qint64 buffered() const { return m_server->usage().bufferedBytes; }

    rt::TestClock m_clock;
    QTemporaryDir m_folder;
    Recorder m_recorder;
    std::unique_ptr<HttpServer> m_server;
};

TEST_F(HttpServerTest, LargeBodiesArriveOnDiskAndSmallOnesInMemory)
{
    HttpServerLimits limits;
    // The first body, 1 MiB, is far over this bound and the second, five bytes, far under it, so
    // one connection shows both ways of keeping a body.
    limits.memoryBodyBytes = 64 * KIB;
    limits.spoolFolder = m_folder.path();
    start(limits);

    RawClient client(m_server->port());
    QByteArray body;
    // 131072 counters of eight digits make 1 MiB. No block repeats, so a piece that was lost,
    // doubled or written in the wrong place changes the content, which a body of equal bytes would
    // hide.
    for (int i = 0; i < 1024 * 1024 / 8; ++i)
        body += QByteArray::number(i % 100000000).rightJustified(8, '0');
    ASSERT_TRUE(client.send(postHead(body.size()) + body.left(512 * KIB)));
    // Waits for the exact amount sent so far. The body is incomplete, so this also shows that it
    // is written as it arrives and not once it is whole.
    ASSERT_TRUE(waitUntil([&] { return m_server->usage().spooledBytes == 512 * KIB; }));
    EXPECT_LT(buffered(), 64 * KIB) << "the body is not held in memory";

    // The rest of the first body and the whole second request leave in one write. The server must
    // stop the first body at its announced length and read what follows as a new head.
    ASSERT_TRUE(client.send(body.mid(512 * KIB) + postHead(5) + "small"));
    ASSERT_TRUE(waitUntil([&] { return m_recorder.requests.size() == 2; }));
    // The references point into the recorder's list; they hold because no further request arrives
    // to make it grow.
    const HttpServerRequest& large = m_recorder.requests[0];
    ASSERT_TRUE(large.bodyFile);
    EXPECT_TRUE(large.body.isEmpty());
    EXPECT_TRUE(large.content() == body);
    const HttpServerRequest& small = m_recorder.requests[1];
    EXPECT_FALSE(small.bodyFile);
    EXPECT_EQ(small.content(), "small");
}

TEST_F(HttpServerTest, ConnectionsTogetherStayWithinTheMemoryBudget)
{
    // Bodies small enough for memory, but four of them are not.
    HttpServerLimits limits;
    // The four clients first send 200 KiB each, 800 KiB together, against a budget of 256 KiB. No
    // single one passes the budget, only their sum.
    limits.maxBufferedBytes = 256 * KIB;
    limits.spoolFolder = m_folder.path();
    start(limits);
    std::vector<std::unique_ptr<RawClient>> clients;
    QList<QByteArray> bodies;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<RawClient>(m_server->port()));
        // Each body is filled with its own letter, so bytes that strayed from one connection to
        // another would show in the comparison.
        bodies.append(QByteArray(512 * KIB, static_cast<char>('a' + i)));
        ASSERT_TRUE(clients.back()->send(postHead(bodies[i].size()) + bodies[i].left(200 * KIB)));
    }
    // Counts memory and disk together, as the split between them depends on the order of arrival.
    // Only at 800 KiB has the server read everything sent, and the bound can be judged.
    ASSERT_TRUE(waitUntil([&] {
        const HttpServer::Usage usage = m_server->usage();
        return usage.bufferedBytes + usage.spooledBytes == 4 * 200 * KIB;
    }));
    // One read past the budget at most: 64 KiB.
    EXPECT_LE(buffered(), limits.maxBufferedBytes + 64 * KIB);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(clients[i]->send(bodies[i].mid(200 * KIB)));
    ASSERT_TRUE(waitUntil([&] { return m_recorder.requests.size() == 4; }));
    QList<QByteArray> received;
    for (const HttpServerRequest& request : m_recorder.requests)
        received.append(request.content());
    // The requests may finish in any order. Sorted, they run from the body of `a` to that of `d`,
    // the order in which `bodies` was built.
    std::sort(received.begin(), received.end());
    EXPECT_TRUE(received == bodies);
}

TEST_F(HttpServerTest, UnreadRepliesStopTheReadingOfFurtherRequests)
{
    HttpServerLimits limits;
    limits.maxUnsentBytes = 64 * KIB;
    start(limits);
    // One reply is four times the bound on unsent bytes, so a single answer that is not taken
    // suffices to stop the reading.
    constexpr qint64 REPLY = 256 * KIB;
    m_recorder.reply = QByteArray(REPLY, 'r');
    constexpr int REQUESTS = 24;
    RawClient client(m_server->port(), 4096);
    QByteArray pipelined;
    for (int i = 0; i < REQUESTS; ++i)
        pipelined += get("/big");
    ASSERT_TRUE(client.send(pipelined));
    ASSERT_TRUE(waitUntil([&] { return !m_recorder.requests.isEmpty(); }));
    settle();
    // What the kernel took, and one reply beyond the bound.
    EXPECT_LT(m_recorder.requests.size(), REQUESTS);
    // 64 KiB for the bound, 256 KiB for the reply that passed it, and 4 KiB for requests still
    // waiting: 24 of them at 30 bytes are just 720 bytes.
    EXPECT_LE(buffered(), limits.maxUnsentBytes + REPLY + 4 * KIB);

    // Reading on, the client gets every answer.
    qint64 received = 0;
    // Reading makes room, and the server must take up the waiting requests by itself, for the
    // client sends nothing more. The count includes the reply headers, so it can end slightly
    // before the last byte of the last body.
    ASSERT_TRUE(waitUntil([&] {
        received += client.receive().size();
        return received >= REQUESTS * REPLY;
    }));
    EXPECT_EQ(m_recorder.requests.size(), REQUESTS);
}

TEST_F(HttpServerTest, AtTheConnectionCapTheNextClientWaitsForOneToClose)
{
    HttpServerLimits limits;
    limits.maxConnections = 2;
    start(limits);
    std::vector<std::unique_ptr<RawClient>> clients;
    QList<QByteArray> answers(3);
    // The third connection succeeds as well, and its request is sent: the kernel completes it in
    // the listen queue, before the server has accepted it.
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<RawClient>(m_server->port()));
        ASSERT_TRUE(clients.back()->send(get("/")));
    }
    // An answer may come in pieces, so each call adds what has newly arrived and then tests the
    // whole.
    const auto answered = [&](int i) {
        answers[i] += clients[i]->receive();
        return answers[i].startsWith("HTTP/1.1 200");
    };
    ASSERT_TRUE(waitUntil([&] { return answered(0) && answered(1); }));
    // Both answered clients keep their connections open, so the cap is still reached. These turns
    // give the server the chance to accept a third by mistake.
    settle();
    EXPECT_FALSE(answered(2));
    EXPECT_EQ(m_server->usage().connections, 2);

    clients[0]->close();
    EXPECT_TRUE(waitUntil([&] { return answered(2); }));
    // Still two: the waiting client took the place that became free.
    EXPECT_EQ(m_server->usage().connections, 2);
}

// Uses up the process's descriptors while it lives.
class DescriptorsExhausted {
public:
    DescriptorsExhausted()
    {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        // dup() returns the lowest free descriptor number, which is closed again at once. It tells
        // where new descriptors would start.
        const int lowest = ::dup(0);
        ::close(lowest);
        rlimit lowered = m_limit;
        // The soft limit bounds the descriptor number and not the count. With 20 as the lowest
        // free number the limit becomes 36, so at most 16 more can be opened. The hard limit is
        // left alone, so release() may raise the soft one again.
        lowered.rlim_cur = lowest + 16;
        setrlimit(RLIMIT_NOFILE, &lowered);
        // Opens until the first failure, which also fills gaps between the numbers already in use.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            m_fds.push_back(fd);
    }
    ~DescriptorsExhausted() { release(); }
    // May run twice, once by hand and once from the destructor. The list is emptied so that the
    // second run does not close numbers that have since been given to other files or sockets.
    void release()
    {
        for (const int fd : m_fds)
            ::close(fd);
        m_fds.clear();
        setrlimit(RLIMIT_NOFILE, &m_limit);
    }

private:
    rlimit m_limit{};
    std::vector<int> m_fds;
};

TEST_F(HttpServerTest, OutOfDescriptorsTheServerTriesAgainLater)
{
    HttpServerLimits limits;
    limits.acceptRetryMs = 50;
    start(limits);
    // The client comes before the descriptors run out, since its own socket needs one. The server
    // has had no loop turn yet, so the connection still waits in the kernel's queue.
    RawClient client(m_server->port());
    ASSERT_TRUE(client.connected());
    DescriptorsExhausted exhausted;
    ASSERT_TRUE(client.send(get("/")));
    settle();
    EXPECT_EQ(m_server->usage().connections, 0) << "no descriptor to accept with";

    exhausted.release();
    settle();
    // The retry hangs on the test clock, so free descriptors are not enough: time has to move by
    // the 50 ms set above.
    m_clock.advance(50);
    QByteArray answer;
    EXPECT_TRUE(waitUntil([&] {
        answer += client.receive();
        return answer.startsWith("HTTP/1.1 200");
    })) << "accepting again";
}

// A flood of connections at a server whose descriptors run out, in a child
// process of its own (a low descriptor limit there and nowhere else): while
// it cannot accept, it waits instead of failing at once again and again, and
// it takes connections again once some close. The child reports the processor
// time it used against the time it ran.
TEST(DescriptorLimitTest, AFloodOfConnectionsAtTheLimitCostsLittleProcessorTime)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VESK_HTTP_SERVER_CHILD"), QStringLiteral("flood"));
    child.setProcessEnvironment(environment);
    // Runs this same program again, limited to one test. That test is disabled for normal runs, so
    // the second flag is needed to make it run at all.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HttpServerChild.DISABLED_Run"),
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray output;
    // Waits for a line made of the prefix and one or two numbers. The output is collected across
    // calls, and the pattern is anchored to line ends, so GoogleTest's own lines are passed over.
    // If the child dies first, the result is without a match and the caller prints what was read.
    const auto line = [&](const QByteArray& prefix) {
        const QRegularExpression pattern(QStringLiteral("^%1 (\\d+)(?: (\\d+))?$").arg(QString::fromLatin1(prefix)),
                                         QRegularExpression::MultilineOption);
        QRegularExpressionMatch match;
        waitUntil(
            [&] {
                child.waitForReadyRead(20);
                output += child.readAllStandardOutput();
                match = pattern.match(QString::fromLatin1(output));
                return match.hasMatch() || child.state() == QProcess::NotRunning;
            },
            30000);
        return match;
    };
    const QRegularExpressionMatch listening = line("port");
    ASSERT_TRUE(listening.hasMatch()) << output.constData();
    const auto port = static_cast<quint16>(listening.captured(1).toUInt());

    std::vector<int> flood;
    // More than three times the 64 descriptors the child allows itself, so most of the flood
    // cannot be accepted.
    for (int i = 0; i < 200; ++i) {
        // Non-blocking, so connect() returns at once even when the listen queue is full. Its
        // result is not needed: a connection still under way adds to the flood as well.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        flood.push_back(fd);
    }
    // The child meets the flood for a while; a server that retried at once
    // would keep a processor busy all along.
    QDeadlineTimer window(1500);
    // The condition merely watches the window. The child runs in its own process and meets the
    // flood meanwhile, in real time and not on a test clock.
    waitUntil([&] { return window.hasExpired(); }, 5000);
    child.write("report\n");
    const QRegularExpressionMatch report = line("cpu");
    ASSERT_TRUE(report.hasMatch()) << output.constData();
    const double cpuMs = report.captured(1).toDouble();
    const double ranMs = report.captured(2).toDouble();
    // The child starts its timer before it prints the port, and the window opens after that, so a
    // smaller number would mean that the report is not about this period.
    EXPECT_GE(ranMs, 1500);
    // A tenth of one processor at most: for a run of 1600 ms, less than 160 ms of work.
    EXPECT_LT(cpuMs, ranMs / 10) << "processor time " << cpuMs << " ms in " << ranMs << " ms";

    // Closing these ends lets the child close its own and regain descriptors. The new client below
    // can be served only after that.
    for (const int fd : flood)
        ::close(fd);
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(get("/")));
    QByteArray answer;
    EXPECT_TRUE(waitUntil(
        [&] {
            answer += client.receive();
            return answer.startsWith("HTTP/1.1 200");
        },
        30000))
        << "accepting again once the flood closed";
    // The end of its standard input is the child's signal to leave its loop; without it the wait
    // on the next line would run out.
    child.closeWriteChannel();
    EXPECT_TRUE(child.waitForFinished(30000));
}

// The child program of the test above, run only as a separate process.
TEST(HttpServerChild, DISABLED_Run)
{
    // A run that merely enables disabled tests stops here, before the limit of the whole process
    // is lowered.
    ASSERT_EQ(qEnvironmentVariable("VESK_HTTP_SERVER_CHILD"), QStringLiteral("flood"));
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    HttpServer server([](const HttpServerRequest&) { return HttpServerResponse::text(200, "ok"); });
    ASSERT_TRUE(server.listen());
    // User and system time of the whole process, in milliseconds. System time matters here, as
    // accept() calls that fail over and over spend much of theirs in the kernel.
    const auto cpuMs = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    };
    // Taken before the port is announced, so that the start of the program is left out and the
    // whole flood is counted.
    const double cpuBefore = cpuMs();
    QElapsedTimer ran;
    ran.start();
    std::printf("port %u\n", server.port());
    // Output to a pipe is held back until its buffer is full. Without the flush the parent would
    // wait for the port in vain.
    std::fflush(stdout);
    // Commands on standard input; its end ends the child.
    QEventLoop loop;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &loop, [&] {
        char buffer[64];
        // The text is not looked at: whatever arrives is answered with a report. No bytes, or an
        // error, ends the loop.
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            loop.quit();
            return;
        }
        std::printf("cpu %.0f %lld\n", cpuMs() - cpuBefore, static_cast<long long>(ran.elapsed()));
        std::fflush(stdout);
    });
    loop.exec();
}

// Slow headers, stalled uploads and unread pipelined replies against the
// development server, beside a client that behaves.
TEST(HostileClientsTest, AreClosedInTimeWhileANormalClientIsServed)
{
    rt::Singletons::resetAll();
    // Stands still unless advanced, so the setup and the normal request below can take any real
    // time without a time-out falling due.
    rt::TestClock clock;
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("static"));
    QDir().mkpath(root);
    for (const auto& [name, content] : {std::pair{QStringLiteral("index.html"), QByteArray("<p>home</p>")},
                                        std::pair{QStringLiteral("big.bin"), QByteArray(256 * KIB, 'b')}}) {
        QFile file(QDir(root).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    devserver::DevServerOptions options;
    options.staticRoot = root;
    options.dataFolder = folder.filePath(QStringLiteral("data"));
    // The two time-outs are set apart on purpose: at 100 ms the clients with unfinished headers
    // must go, and the others at 300 ms. Each group can so be seen leaving by itself.
    options.http.headerTimeoutMs = 100;
    options.http.idleTimeoutMs = 300;
    options.http.memoryBodyBytes = 64 * KIB;
    options.http.maxUnsentBytes = 64 * KIB;
    options.http.spoolFolder = folder.path();
    devserver::DevServer server(options);
    ASSERT_TRUE(server.start());
    const auto connections = [&] { return server.http().usage().connections; };

    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 3; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.port()));
        // The last header line is left open and no empty line follows, so the head stays
        // incomplete.
        ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\nHost: x\r\nX-Slow: "));
    }
    std::vector<std::unique_ptr<RawClient>> uploads;
    for (int i = 0; i < 2; ++i) {
        uploads.push_back(std::make_unique<RawClient>(server.port()));
        // 8 MiB are announced and 512 KiB sent, so the body stays unfinished. It is over the 64
        // KiB kept in memory and goes to disk, 1024 KiB for the two uploads.
        ASSERT_TRUE(uploads.back()->send("POST /file/put HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
                                         "boundary=b\r\nContent-Length: 8388608\r\n\r\n" +
                                         QByteArray(512 * KIB, 'u')));
    }
    RawClient pipelining(server.port(), 4096);
    QByteArray requests;
    // The answers would come to 25 MiB, and this client does not read any of them.
    for (int i = 0; i < 100; ++i)
        requests += get("/big.bin");
    ASSERT_TRUE(pipelining.send(requests));
    // Three slow clients, two uploads and one pipeline make six. Waiting for the spooled amount as
    // well makes sure that the uploads have stalled before the limits are checked.
    ASSERT_TRUE(waitUntil([&] { return connections() == 6 && server.http().usage().spooledBytes == 1024 * KIB; }));
    settle();
    // 64 KiB unsent, one reply of 256 KiB beyond that, and 64 KiB of margin: 384 KiB, less than
    // the 1024 KiB of the uploads alone.
    EXPECT_LE(server.http().usage().bufferedBytes, options.http.maxUnsentBytes + 256 * KIB + 64 * KIB)
        << "the uploads wait on disk, the replies beyond one are not made";

    auto normal = rt::HttpLoader::create();
    bool ended = false;
    for (const QString& type : {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR})
        normal->addEventListener(type, rt::Listener::function([&ended](const rt::EventPtr&) { ended = true; }));
    rt::HttpRequest home;
    home.url = server.baseUrl() + QStringLiteral("/index.html");
    normal->load(home);
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_EQ(normal->status(), 200);
    EXPECT_EQ(normal->data(), "<p>home</p>");
    const int held = connections();
    EXPECT_EQ(held, 7) << "the normal client keeps its connection";

    // One millisecond before the header time-out nobody may be closed, neither the slow clients
    // nor those that merely idle.
    clock.advance(99);
    settle();
    EXPECT_EQ(connections(), held);
    clock.advance(1);
    ASSERT_TRUE(waitUntil([&] { return connections() == held - 3; })) << "headers too slow";
    for (const auto& client : slow) {
        QByteArray answer;
        // Reads until the server has closed, since the answer and the close may arrive in separate
        // turns. The slow clients are told the reason, status 408, and not simply cut off.
        EXPECT_TRUE(waitUntil([&] {
            answer += client->receive();
            return client->peerClosed();
        }));
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 408")) << answer.left(20).constData();
    }

    // Together with the 100 ms already passed this makes 299, so the four remaining connections
    // must still stand. The next step reaches the idle time of 300.
    clock.advance(199);
    settle();
    EXPECT_EQ(connections(), held - 3);
    clock.advance(1);
    EXPECT_TRUE(waitUntil([&] { return connections() == 0; })) << "idle: the uploads, the pipeline, the normal one";
    // With the last connection gone, its unsent replies and waiting requests must be off the
    // account too; a remainder would eat into the memory budget for good.
    EXPECT_EQ(server.http().usage().bufferedBytes, 0);
}

} // namespace httpservertest
