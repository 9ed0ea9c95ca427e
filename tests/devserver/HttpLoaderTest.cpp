// The runtime's HTTP client against a small server of the test's own.

#include "EventLoopWait.h"
#include "SilentServer.h"
#include "devserver/HttpServer.h"
#include "devserver/MultipartForm.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/ProgressEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "rt/net/HttpClient.h"
#include "rt/net/HttpStatusEvent.h"
#include "rt/storage/File.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace httploadertest {

using devserver::HttpServer;
using devserver::HttpServerRequest;
using devserver::HttpServerResponse;
using devservertest::waitUntil;

// Records the events of a loader, in order.
struct Recorder {
    // The listeners hold a bare pointer to this object, so it has to stay at one address and
    // outlive the last event of the loader. A recorder that was copied, moved or deleted too soon
    // would leave the lambdas writing to dead memory.
    explicit Recorder(const rt::HttpLoaderPtr& loader)
    {
        for (const QString& type :
             {rt::Event::OPEN, rt::ProgressEvent::PROGRESS, rt::HttpStatusEvent::HTTP_STATUS, rt::Event::COMPLETE,
              rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
            loader->addEventListener(type, rt::Listener::function([this](const rt::EventPtr& event) {
                                         // Progress events are counted apart, because how often
                                         // they come depends on how the network splits the body.
                                         // That keeps `types` exact enough to compare with a fixed
                                         // list.
                                         if (event->type() != rt::ProgressEvent::PROGRESS)
                                             types.append(event->type());
                                         else
                                             ++progress;
                                         // Progress events land here too, so a test reads `last`
                                         // after the transfer ended, when it holds the closing
                                         // event.
                                         last = event;
                                     }));
    }
    // A transfer closes with one of these three types. An HTTP status or an open does not count,
    // so a wait on this runs until the outcome is known.
    bool ended() const
    {
        return types.contains(rt::Event::COMPLETE) || types.contains(rt::IOErrorEvent::IO_ERROR) ||
               types.contains(rt::SecurityErrorEvent::SECURITY_ERROR);
    }
    QStringList types;
    int progress = 0;
    rt::EventPtr last;
};

// Answers with what it received: method, target, content type and body.
HttpServerResponse echo(const HttpServerRequest& request)
{
    if (request.path == "/missing")
        return HttpServerResponse::text(404, "nothing here");
    // The body holds each byte value from 0 to 255 once. A client that treated it as text would
    // stop at the zero or change the bytes from 128 up.
    if (request.path == "/bytes") {
        HttpServerResponse response;
        for (int i = 0; i < 256; ++i)
            response.body += static_cast<char>(i);
        response.headers.emplace_back("Content-Type", "application/octet-stream");
        return response;
    }
    if (request.path == "/upload") {
        // The parse may yield nothing. The loop below then runs over an empty list and the answer
        // is an empty 200, so a malformed upload shows as wrong data in the test instead of a
        // crash here.
        const auto form = devserver::MultipartForm::parse(
            request.body, devserver::MultipartForm::boundaryOf(request.header("content-type")));
        QByteArray out;
        // One line for each part, in the order received. A plain field has neither file name nor
        // content type, so it comes out as `user|||` and then its value.
        for (const auto& part : form ? form->parts() : QList<devserver::MultipartForm::Part>())
            out += part.name.toUtf8() + '|' + part.fileName.toUtf8() + '|' + part.contentType + '|' + part.data + '\n';
        return HttpServerResponse::text(200, out);
    }
    // The question mark is written even when the query is empty, which is why the expected text
    // reads `POST /form?`. A request without a content type leaves an empty second line.
    HttpServerResponse response =
        HttpServerResponse::text(200, request.method + ' ' + request.path + '?' + request.query + '\n' +
                                          request.header("content-type") + '\n' + request.body);
    response.headers.emplace_back("X-Echo", "yes");
    return response;
}

// The server lives in the test's own thread: it answers only while the event loop turns, so a test
// must wait with waitUntil() and cannot block for a reply.
class HttpLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.listen()); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.port()).arg(path);
    }
    // Makes a new loader, attaches the recorder before load() so that the open event is caught,
    // and runs the loop to the outcome. The caller owns the returned pointer. The loader goes out
    // through the second parameter, which keeps it alive for checks on its data.
    static Recorder* loadAndWait(const rt::HttpRequest& request, rt::HttpLoaderPtr& loader)
    {
        loader = rt::HttpLoader::create();
        auto* recorder = new Recorder(loader);
        loader->load(request);
        // EXPECT and not ASSERT, since gtest's fatal checks need a function that returns void.
        // After a time-out the recorder is still handed back, and the caller's own checks fail as
        // well.
        EXPECT_TRUE(waitUntil([recorder] { return recorder->ended(); }));
        return recorder;
    }

    // GoogleTest builds a new fixture for each test, so no connection or port carries over from
    // one test to the next.
    HttpServer m_server{echo};
};

TEST_F(HttpLoaderTest, SendsEachKindOfRequestAndReadsTheAnswer)
{
    // Two characters outside ASCII, a space, and the three signs that have a meaning in a query:
    // plus, ampersand and equals. Sent unescaped, the ampersand would split the value in two.
    const QString text = QString::fromUtf8("城市 a+b&c=d");
    rt::HttpRequest get;
    get.url = url(QStringLiteral("/get?x=1"));
    // The address already has a query, so the variables must be joined with an ampersand: `?x=1`
    // becomes `?x=1&q=...`, without a second question mark.
    get.variables = {{QStringLiteral("q"), text}};
    rt::HttpRequest form;
    form.url = url(QStringLiteral("/form"));
    form.method = rt::HttpRequest::POST;
    form.variables = {{QStringLiteral("name"), text}, {QStringLiteral("n"), QStringLiteral("2")}};
    rt::HttpRequest raw;
    raw.url = url(QStringLiteral("/raw"));
    raw.method = rt::HttpRequest::POST;
    // The length is given because the body starts with a zero byte; without it the literal would
    // count as an empty string. Two control bytes and seven characters of JSON make nine.
    raw.data = QByteArray("\x00\x01{\"k\":1}", 9);
    raw.contentType = QStringLiteral("application/json");
    // The UTF-8 bytes of the text, percent-encoded. The space is expected as %20 and not as a plus
    // sign, in the query and in the form body alike.
    const QByteArray encoded = "%E5%9F%8E%E5%B8%82%20a%2Bb%26c%3Dd";

    const struct {
        const char* what;
        rt::HttpRequest request;
        QByteArray expected;
    } cases[] = {
        {"GET with variables in the query", get, "GET /get?x=1&q=" + encoded + "\n\n"},
        {"POST with variables form-encoded", form,
         "POST /form?\napplication/x-www-form-urlencoded\nname=" + encoded + "&n=2"},
        {"POST of a raw body", raw, "POST /raw?\napplication/json\n" + raw.data},
    };
    for (const auto& c : cases) {
        rt::HttpLoaderPtr loader;
        std::unique_ptr<Recorder> recorder(loadAndWait(c.request, loader));
        // The whole list is compared, so an extra, absent or reordered event fails the case.
        EXPECT_EQ(recorder->types,
                  (QStringList{QStringLiteral("open"), QStringLiteral("httpStatus"), QStringLiteral("complete")}))
            << c.what;
        EXPECT_EQ(loader->status(), 200) << c.what;
        EXPECT_EQ(loader->data(), c.expected) << c.what;
        // The server sends the name as `X-Echo`; asking in lower case shows that the lookup
        // ignores case.
        EXPECT_EQ(loader->responseHeader("x-echo"), "yes") << c.what;
        EXPECT_FALSE(loader->loading()) << c.what;
    }
}

TEST_F(HttpLoaderTest, DownloadsBytesAndAsksForHeadersOnly)
{
    rt::HttpRequest download;
    download.url = url(QStringLiteral("/bytes"));
    rt::HttpLoaderPtr loader;
    std::unique_ptr<Recorder> recorder(loadAndWait(download, loader));
    ASSERT_EQ(loader->data().size(), 256);
    // Plain char may be signed, and the last byte would then compare as -1. The cast makes it 255
    // on every platform.
    EXPECT_EQ(static_cast<unsigned char>(loader->data()[255]), 255);
    EXPECT_GE(recorder->progress, 1);
    EXPECT_EQ(loader->bytesLoaded(), 256u);

    rt::HttpRequest head;
    head.url = url(QStringLiteral("/bytes"));
    head.method = rt::HttpRequest::HEAD;
    // The argument is evaluated first: loadAndWait() replaces the old loader before reset()
    // deletes the old recorder. The other order would leave a loader whose listeners point to a
    // deleted object.
    recorder.reset(loadAndWait(head, loader));
    EXPECT_TRUE(recorder->types.contains(QStringLiteral("complete")));
    EXPECT_EQ(loader->status(), 200);
    EXPECT_TRUE(loader->data().isEmpty());
    // The length is that of the body a GET would have brought, 256 bytes, although no body came. A
    // client that waited for those bytes would not get to the complete event.
    EXPECT_EQ(loader->responseHeader("content-length"), "256");
}

TEST_F(HttpLoaderTest, UploadsAFileWithItsFieldsAndQuotedNames)
{
    rt::HttpRequest upload;
    upload.url = url(QStringLiteral("/upload"));
    upload.method = rt::HttpRequest::POST;
    upload.variables = {{QStringLiteral("user"), QString::fromUtf8("张三")}};
    // The file name carries a quote and a line break, which would end the quoted value or the
    // header line if sent as they are. The last member, the path, stays empty, so the bytes given
    // here are what is sent.
    upload.upload = rt::HttpUploadFile{QStringLiteral("Filedata"),
                                       QStringLiteral("a\"b\r\n.jpg"),
                                       QStringLiteral("image/jpeg"),
                                       QByteArray("\xff\xd8 jpeg", 7),
                                       {}};
    rt::HttpLoaderPtr loader;
    std::unique_ptr<Recorder> recorder(loadAndWait(upload, loader));
    // The quote arrives as %22 and the line break is gone. The byte array needs its length, eight
    // with the newline that echo() adds, and is joined as bytes because 0xff and 0xd8 are not
    // valid UTF-8.
    EXPECT_EQ(loader->data(), QString::fromUtf8("user|||张三\nFiledata|a%22b.jpg|image/jpeg|").toUtf8() +
                                  QByteArray("\xff\xd8 jpeg\n", 8));
    EXPECT_GE(recorder->progress, 1) << "upload progress";

    // A file named by its path goes out as it is read from disk; one that
    // cannot be read fails before anything is sent.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.wav"));
    // 300003 bytes in all. The different ending shows that the tail of the file was sent too, and
    // not just a number of equal blocks.
    const QByteArray content = QByteArray(300000, 'w') + "end";
    rt::File::create(path)->write(content);
    upload.upload = rt::HttpUploadFile{
        QStringLiteral("Filedata"), QStringLiteral("clip.wav"), QStringLiteral("application/octet-stream"), {}, path};
    recorder.reset(loadAndWait(upload, loader));
    EXPECT_EQ(loader->data(),
              QString::fromUtf8("user|||张三\nFiledata|clip.wav|application/octet-stream|").toUtf8() + content + '\n');
    // Only the path changes; the fields and names stay those of the upload that just worked, so
    // the unreadable file is the one cause of the failure.
    upload.upload->filePath = folder.filePath(QStringLiteral("missing.wav"));
    recorder.reset(loadAndWait(upload, loader));
    EXPECT_EQ(recorder->types, QStringList{QStringLiteral("ioError")}) << "nothing opened, no status";
}

TEST_F(HttpLoaderTest, AFileUploadsItselfAndIsCancelledWithoutAWord)
{
    QTemporaryDir folder;
    const rt::FilePtr file = rt::File::create(folder.filePath(QStringLiteral("a.jpg")));
    file->write("jpeg");
    QStringList heard;
    // The listeners sit on the file and not on a loader, so what is heard here is what the file
    // itself passes on from its transfer.
    for (const QString& type : {QStringLiteral("open"), QStringLiteral("complete"), QStringLiteral("ioError")})
        file->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) { heard << e->type(); }));
    rt::HttpRequest request;
    request.url = url(QStringLiteral("/upload"));
    request.variables = {{QStringLiteral("path"), QStringLiteral("p")}};
    file->upload(request);
    // Holds as soon as upload() returns, before the event loop has had a turn.
    EXPECT_TRUE(file->uploading());
    // A failed upload would also give two events, open and ioError, so the count merely ends the
    // wait and the comparison after it decides.
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("open"), QStringLiteral("complete")}));
    EXPECT_FALSE(file->uploading());

    heard.clear();
    request.url = url(QStringLiteral("/missing"));
    file->upload(request);
    // No loop turn lies between upload() and cancel(), so the first transfer has reported its open
    // and nothing else. The same file must then accept a new upload at once.
    file->cancel();
    EXPECT_FALSE(file->uploading());
    file->upload(request);
    ASSERT_TRUE(waitUntil([&] { return heard.contains(QStringLiteral("ioError")); }));
    // The first open belongs to the cancelled transfer, the second open and the error to the one
    // that met the 404.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("open"), QStringLiteral("open"), QStringLiteral("ioError")}))
        << "the cancelled transfer says nothing more";
}

TEST_F(HttpLoaderTest, FailuresArriveAsEvents)
{
    rt::HttpLoaderPtr loader;
    rt::HttpRequest missing;
    missing.url = url(QStringLiteral("/missing"));
    std::unique_ptr<Recorder> recorder(loadAndWait(missing, loader));
    EXPECT_EQ(recorder->types,
              (QStringList{QStringLiteral("open"), QStringLiteral("httpStatus"), QStringLiteral("ioError")}));
    EXPECT_EQ(loader->status(), 404);
    EXPECT_EQ(loader->data(), "nothing here") << "the body of an error stays readable";
    // A different event class gives a null pointer, and the assertion stops the test before it is
    // dereferenced.
    const auto error = std::dynamic_pointer_cast<rt::IOErrorEvent>(recorder->last);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorID(), 2032);

    // Listening once and closing again yields a port number that was free a moment ago, so the
    // connection is refused without relying on a fixed port.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    rt::HttpRequest refused;
    refused.url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    recorder.reset(loadAndWait(refused, loader));
    EXPECT_EQ(recorder->types, (QStringList{QStringLiteral("open"), QStringLiteral("ioError")}));
    // No reply arrived, so there is no httpStatus event and the status stays at zero, which tells
    // this failure apart from the 404 above.
    EXPECT_EQ(loader->status(), 0);

    // Only the network is reached: never a local file. The error waits for a
    // listener added after load().
    loader = rt::HttpLoader::create();
    rt::HttpRequest file;
    file.url = QStringLiteral("file:///etc/passwd");
    loader->load(file);
    recorder = std::make_unique<Recorder>(loader);
    EXPECT_TRUE(waitUntil([&] { return recorder->ended(); }));
    // The list has no open event: the address is turned down before a transfer starts.
    EXPECT_EQ(recorder->types, QStringList{QStringLiteral("securityError")});
}

TEST_F(HttpLoaderTest, ATimeOutEndsTheTransferAndCloseSilencesIt)
{
    devservertest::SilentServer silent;
    rt::HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/").arg(silent.port());
    request.timeout = 3000;

    // Created before load(), so that the time-out set there follows this clock. The connection
    // itself still needs the real loop, hence the wait before time is moved.
    rt::TestClock clock;
    auto loader = rt::HttpLoader::create();
    Recorder recorder(loader);
    loader->load(request);
    ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }));
    // One millisecond short of the 3000 allowed, then exactly on it. No loop turn follows the
    // second step, so the error is delivered inside advance() itself.
    clock.advance(2999);
    EXPECT_FALSE(recorder.ended());
    clock.advance(1);
    EXPECT_EQ(recorder.types, (QStringList{QStringLiteral("open"), QStringLiteral("ioError")}));
    EXPECT_TRUE(loader->timedOut());

    auto closed = rt::HttpLoader::create();
    Recorder quiet(closed);
    closed->load(request);
    // The open event was already sent from within load(). Moving the clock 5000 ms, well past the
    // time-out, shows that close() also ended the timer: no error follows.
    closed->close();
    clock.advance(5000);
    EXPECT_EQ(quiet.types, QStringList{QStringLiteral("open")});
    EXPECT_FALSE(closed->loading());
}

TEST_F(HttpLoaderTest, AnErrorEscapingAListenerIsLoggedAndTheNextTransferGoesOn)
{
    rt::HttpRequest request;
    request.url = url(QStringLiteral("/get"));
    // One event comes in the middle of a transfer and the other at its end, so the throw is tried
    // with work still to do and with none left.
    for (const QString& type : {rt::HttpStatusEvent::HTTP_STATUS, rt::Event::COMPLETE}) {
        rt::LogCapture log;
        auto failing = rt::HttpLoader::create();
        bool reached = false;
        failing->addEventListener(type, rt::Listener::function([&](const rt::EventPtr&) {
                                      reached = true;
                                      throw rt::ArgumentError(QStringLiteral("Invalid icon: x"));
                                  }));
        failing->load(request);
        // The flag is set before the throw, but waitUntil() looks at it only after processEvents()
        // has returned. By then the exception has been caught and logged, so the log can be read
        // right away.
        ASSERT_TRUE(waitUntil([&] { return reached; })) << type.toStdString();
        EXPECT_FALSE(failing->loading());
        // Exactly one line is expected: the error is neither lost nor reported again at a later
        // step of the same transfer.
        const QStringList lines = log.messages().filter(QStringLiteral("escaped"));
        ASSERT_EQ(lines.size(), 1) << type.toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("ArgumentError")) && lines[0].contains(QStringLiteral("HTTP")) &&
                    lines[0].contains(QStringLiteral("Invalid icon: x")))
            << lines[0].toStdString();

        rt::HttpLoaderPtr next;
        std::unique_ptr<Recorder> recorder(loadAndWait(request, next));
        EXPECT_TRUE(recorder->types.contains(rt::Event::COMPLETE)) << type.toStdString();
    }
}

TEST_F(HttpLoaderTest, AResetOfTheSingletonsClosesATransferUnderWayThatItsListenersHold)
{
    // Holds the one connection it takes and answers only when told.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Becomes null by itself if the socket is deleted, so the late answer further down is written
    // only while there is a socket to write to.
    QPointer<QTcpSocket> client;
    bool requested = false;
    bool closed = false;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, &server, [&] { requested = true; });
        QObject::connect(client, &QTcpSocket::disconnected, &server, [&] { closed = true; });
    });
    rt::HttpRequest request;
    request.url = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());

    // A remote channel's listeners hold its loader, through the request, until
    // the answer: such a loader outlives its hold at the reset that ends a
    // test case.
    auto heard = std::make_shared<QStringList>();
    // The loader holds its listeners, the listeners hold `holder`, and `holder` holds the loader.
    // This ring keeps the loader alive without help from outside.
    auto holder = std::make_shared<rt::HttpLoaderPtr>(rt::HttpLoader::create());
    // A weak pointer watches the loader without being one of its owners; a shared one here would
    // make the last check of the test fail.
    const std::weak_ptr<rt::HttpLoader> loader = *holder;
    for (const QString& type :
         {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
        (*holder)->addEventListener(
            type, rt::Listener::function([holder, heard](const rt::EventPtr& event) { heard->append(event->type()); }));
    (*holder)->load(request);
    // Under way means asked: a connection whose request is not written yet
    // is only dropped from the queue, and the network layer keeps the idle
    // connection for later requests.
    EXPECT_TRUE(waitUntil([&] { return requested; }));

    rt::Singletons::resetAll();
    // The lock cannot come back empty: the ring still holds the loader, so the reset has closed
    // the transfer without destroying it.
    EXPECT_FALSE(loader.lock()->loading());
    // The answer comes late: it reaches no listener, and the client has let
    // the connection go.
    if (client)
        client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    EXPECT_TRUE(waitUntil([&] { return closed; }));
    // Gives an event that was still queued the chance to arrive, so that the empty list below
    // means silence and not just haste.
    devservertest::settle();
    EXPECT_EQ(*heard, QStringList());
    // Empties the inner pointer and so breaks the ring. The loader expires at once, which shows
    // that nothing else, such as the client's own records, still held it.
    holder->reset();
    EXPECT_TRUE(loader.expired());
}

} // namespace httploadertest
