// The development server: fixtures, uploads, static files, its limits, and
// the program started as a process.

#include "devserver/DevServer.h"

#include "EventLoopWait.h"
#include "RawClient.h"
#include "devserver/FileStore.h"
#include "devserver/UserTable.h"
#include "rt/amf/AmfPacket.h"
#include "rt/core/Array.h"
#include "rt/core/Singletons.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/net/HttpClient.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingMessage.h"
#include "rt/remoting/Responder.h"
#include "rt/remoting/ResultEvent.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace devservertest {

using devserver::DevServer;
using devserver::DevServerOptions;
using rt::Value;

// Creates the missing parent folders first, so tests can name nested paths directly. A failed
// ASSERT_TRUE returns from this helper alone: the test is marked as failed, but its caller goes
// on. The QFile destructor closes the file, so the content is on disk for whoever reads it after
// the call.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// One HTTP transfer, run to its end.
rt::HttpLoaderPtr fetch(const rt::HttpRequest& request)
{
    auto loader = rt::HttpLoader::create();
    bool ended = false;
    // Success and failure both end the wait, so a test can ask for a refused address and then read
    // the status from the loader.
    for (const QString& type : {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR})
        loader->addEventListener(type, rt::Listener::function([&ended](const rt::EventPtr&) { ended = true; }));
    loader->load(request);
    EXPECT_TRUE(waitUntil([&] { return ended; }));
    return loader;
}

// Leaves the method and all other request settings at their defaults; tests that post build their
// own request and call fetch().
rt::HttpLoaderPtr get(const QString& url)
{
    rt::HttpRequest request;
    request.url = url;
    return fetch(request);
}

// GoogleTest makes a new fixture object for each test, so each one starts with an empty temporary
// folder, which is removed when the object is destroyed. The singletons are reset before each test
// so that state kept there by one test does not reach the next.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Singletons::resetAll(); }
    QTemporaryDir m_folder;
};

// Writes two destination files and a user table, starts a server on them and checks each through
// the server's own objects or a real remote call. The name of a destination is its file name
// without the extension.
TEST_F(DevServerTest, DestinationsAndUsersComeFromFixtureFiles)
{
    const QString fixtures = m_folder.filePath(QStringLiteral("fixtures"));
    writeFile(fixtures + QStringLiteral("/destinations/homePageClientServiceRO.json"), R"({
        "operations": {
            "getHomePageList": {"result": [{"title": "城市之声", "id": 1}]},
            "broken": {"fault": {"faultCode": "Server.Processing", "faultString": "坏了", "faultDetail": "d"}}
        }
    })");
    writeFile(fixtures + QStringLiteral("/destinations/secretServiceRO.json"),
              R"({"secured": true, "operations": {"get": {"result": 1}}})");
    // entryJson() returns the JSON object of one user, so the array and the outer object are put
    // around it here. The 1000 iterations keep the two password checks below short.
    writeFile(fixtures + QStringLiteral("/users.json"),
              "{\"users\": [" +
                  devserver::UserTable::entryJson(QStringLiteral("user:vesk/bo"), QStringLiteral("pw"), 1000) + "]}");
    DevServerOptions options;
    options.fixtures = fixtures;
    DevServer server(options);
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    EXPECT_TRUE(server.destinations().isSecured(QStringLiteral("secretServiceRO")));
    EXPECT_TRUE(server.users().verify(QStringLiteral("user:vesk/bo"), QStringLiteral("pw")));
    // The password differs from the right one in the case of one letter.
    EXPECT_FALSE(server.users().verify(QStringLiteral("user:vesk/bo"), QStringLiteral("pW")));

    auto home = rt::remoting::RemoteObject::create(QStringLiteral("homePageClientServiceRO"));
    home->setEndpoint(server.endpoint());
    Value result;
    rt::remoting::FaultPtr fault;
    // One responder serves both calls below. It writes to result or fault, which start as
    // undefined and null, so the waits can tell which kind of answer came.
    const auto responder = rt::remoting::Responder::create(
        [&result](const Value& e) { result = e.as<rt::remoting::ResultEvent>()->result(); },
        [&fault](const Value& e) { fault = e.as<rt::remoting::FaultEvent>()->fault(); });
    home->getOperation(QStringLiteral("getHomePageList"))->send({Value("any argument")})->addResponder(responder);
    // Waiting for either outcome means that an unexpected fault fails the comparison below at once
    // instead of using up the whole waiting time.
    ASSERT_TRUE(waitUntil([&] { return !result.isUndefined() || fault; }));
    EXPECT_EQ(result.get("0").get("title").toString(), QString::fromUtf8("城市之声"));
    home->getOperation(QStringLiteral("broken"))->send()->addResponder(responder);
    // Only the fault is waited for here, because result still holds the value of the first call
    // and would end the wait too early.
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(fault); }));
    EXPECT_EQ(fault->faultString(), QString::fromUtf8("坏了"));

    // A fixture that cannot be read stops the start with its reason.
    writeFile(fixtures + QStringLiteral("/destinations/zzzServiceRO.json"), "{not json");
    // A second server is made from the same options because the fixtures are read at the start;
    // the first one has already loaded its own.
    DevServer broken(options);
    EXPECT_FALSE(broken.start(&error));
    // The message has to name the file, so that whoever edits the fixtures can tell which of them
    // stopped the start.
    EXPECT_TRUE(error.contains(u"zzzServiceRO.json")) << error.toStdString();
}

// A POST of a one-body envelope to the broker, as a client sends it.
QByteArray brokerPost(const rt::remoting::AbstractMessagePtr& message)
{
    // The body is addressed by the target "null" and the response name "/1", and its content is an
    // array holding the one message. The answer comes back under a name built from "/1", which is
    // why the test below can look for "onResult".
    rt::AmfPacket packet;
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), Value(rt::Array::of({Value(message)}))});
    const QByteArray body = packet.encode();
    // Content-Length is the size of the encoded bytes, so the packet is encoded before the header
    // is written. No "Connection: close" is sent, so callers look for a text in the answer rather
    // than wait for the connection to end.
    return "POST " + DevServer::BROKER_PATH.toLatin1() +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-amf\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The slow login goes out first on one connection and a quick addition second on another. The
// answers must come back in the opposite order, which shows that checking a password does not hold
// up the other clients.
TEST_F(DevServerTest, WhileASlowLoginIsCheckedAnotherClientsCallIsAnswered)
{
    // A user whose password takes long to check: many iterations.
    const QString fixtures = m_folder.filePath(QStringLiteral("fixtures"));
    writeFile(fixtures + QStringLiteral("/users.json"),
              "{\"users\": [{\"name\": \"slow\", \"salt\": \"00112233445566778899aabbccddeeff\", "
              "\"iterations\": 400000, \"pbkdf2-sha256\": \"" +
                  QByteArray(64, '0') + "\"}]}");
    DevServerOptions options;
    options.fixtures = fixtures;
    DevServer server(options);
    // This operation is a function added in code, not a fixture, and is added before the start.
    // For the arguments 1 and 2 sent below it returns 3.
    server.destinations().add(QStringLiteral("mathServiceRO"), QStringLiteral("add"),
                              [](const rt::ValueList& args, devserver::Session&) {
                                  return Value(args.at(0).toNumber() + args.at(1).toNumber());
                              });
    ASSERT_TRUE(server.start());

    auto login = rt::make<rt::remoting::CommandMessage>();
    login->operation = rt::remoting::CommandMessage::LOGIN_OPERATION;
    // The login body is name and password joined by a colon and encoded as Base64.
    login->body = QString::fromLatin1(QByteArray("slow:wrong").toBase64());
    RawClient signingIn(server.port());
    ASSERT_TRUE(signingIn.send(brokerPost(login)));
    // The second call may only be sent once the server has counted the login; otherwise the
    // addition could simply arrive first and the test would prove nothing about the order.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; })) << "the login is being checked";

    auto add = rt::make<rt::remoting::RemotingMessage>();
    add->destination = QStringLiteral("mathServiceRO");
    add->operation = QStringLiteral("add");
    add->body = Value(rt::Array::of({1, 2}));
    RawClient other(server.port());
    ASSERT_TRUE(other.send(brokerPost(add)));
    QByteArray otherAnswer;
    ASSERT_TRUE(waitUntil([&] {
        // The answer can arrive in several pieces, so they are joined before the search;
        // "onResult" might be split between two of them.
        otherAnswer += other.receive();
        return otherAnswer.contains("onResult");
    }));
    EXPECT_TRUE(otherAnswer.startsWith("HTTP/1.1 200"));
    // This reads once, without waiting, what has arrived so far. The bytes stay in loginAnswer, so
    // the search below still sees the whole answer.
    QByteArray loginAnswer = signingIn.receive();
    EXPECT_TRUE(loginAnswer.isEmpty()) << "the other call is answered while the login is out";

    // The login must still be answered, and with a refusal, since the password sent is wrong. The
    // wait has its own generous limit because 400000 iterations can take long on a slow machine.
    EXPECT_TRUE(waitUntil(
        [&] {
            loginAnswer += signingIn.receive();
            return loginAnswer.contains("Bad credentials");
        },
        120000));
}

// A paged fixture answers the page its call asks for by its last two
// arguments, and every call is recorded with its arguments.
TEST_F(DevServerTest, APagedFixtureAnswersByOffsetAndSizeAndCallsAreRecorded)
{
    const QString fixtures = m_folder.filePath(QStringLiteral("fixtures"));
    writeFile(fixtures + QStringLiteral("/destinations/listServiceRO.json"), R"({
        "operations": {"getItems": {"page": ["a", "b", "c", "d", "e"]}}
    })");
    DevServerOptions options;
    options.fixtures = fixtures;
    DevServer server(options);
    ASSERT_TRUE(server.start());
    auto service = rt::remoting::RemoteObject::create(QStringLiteral("listServiceRO"));
    service->setEndpoint(server.endpoint());
    // Turns each outcome into a short text that the table can compare: a list becomes "[a,b]", a
    // result that is no list "?", a fault "fault:" and its code. An empty list gives "[]", which
    // is not an empty string, so the wait ends for it too.
    const auto ask = [&](const rt::ValueList& arguments) {
        QString answer;
        const auto responder = rt::remoting::Responder::create(
            [&answer](const Value& e) {
                const auto items = e.as<rt::remoting::ResultEvent>()->result().as<rt::Array>();
                answer = items ? u'[' + items->toStringList().join(u',') + u']' : QStringLiteral("?");
            },
            [&answer](const Value& e) {
                answer = QStringLiteral("fault:") + e.as<rt::remoting::FaultEvent>()->fault()->faultCode();
            });
        service->getOperation(QStringLiteral("getItems"))->send(arguments)->addResponder(responder);
        EXPECT_TRUE(waitUntil([&] { return !answer.isEmpty(); }));
        return answer;
    };
    // The last two arguments are the offset and the page size, whatever comes before them. With
    // five items, offset 2 and size 2 give c and d, offset 4 and size 10 give just e, and offset 9
    // lies past the end and gives an empty page. Fewer than two arguments, a negative offset or a
    // fractional one is a fault.
    const struct {
        rt::ValueList arguments;
        const char* answer;
    } cases[] = {
        {{Value("tab1"), Value(0), Value(2)}, "[a,b]"},
        {{Value("tab1"), Value(2), Value(2)}, "[c,d]"},
        {{Value(4), Value(10)}, "[e]"},
        {{Value(9), Value(10)}, "[]"},
        {{Value("tab1")}, "fault:Server.Processing"},
        {{}, "fault:Server.Processing"},
        {{Value("tab1"), Value(-1), Value(2)}, "fault:Server.Processing"},
        {{Value("tab1"), Value(1.5), Value(2)}, "fault:Server.Processing"},
    };
    for (const auto& c : cases) {
        const QString answer = ask(c.arguments);
        EXPECT_EQ(answer, QString::fromLatin1(c.answer))
            << rt::Array::create(c.arguments)->toStringList().join(u',').toStdString();
    }
    // The calls that ended in a fault are recorded as well, so there is one record for each of the
    // eight cases.
    const auto& calls = server.destinations().calls();
    ASSERT_EQ(calls.size(), static_cast<qsizetype>(std::size(cases)));
    EXPECT_EQ(calls.front().destination, "listServiceRO");
    EXPECT_EQ(calls.front().operation, "getItems");
    // The records keep the order of the calls, so the first holds the arguments of the first case;
    // as strings the numbers 0 and 2 read "0" and "2".
    EXPECT_EQ(rt::Array::create(calls.front().arguments)->toStringList(), (QStringList{"tab1", "0", "2"}));
    // The last case passed three arguments, among them the refused 1.5, and they are recorded as
    // sent.
    EXPECT_TRUE(calls.back().arguments.size() == 3);
}

// The boot document is a template: the server puts its own base address where the file says
// ${server}. That address holds the port, which is known only after the start, so the expected
// text is built from baseUrl().
TEST_F(DevServerTest, TheBootDocumentIsPostedForAndNamesTheServer)
{
    const QString fixtures = m_folder.filePath(QStringLiteral("fixtures"));
    writeFile(fixtures + QStringLiteral("/bootstrap.xml"),
              "<applications><application name=\"x\" server=\"${server}\"/></applications>");
    DevServerOptions options;
    options.fixtures = fixtures;
    DevServer server(options);
    ASSERT_TRUE(server.start());
    rt::HttpRequest request;
    request.url = server.baseUrl() + DevServer::BOOTSTRAP_PATH;
    request.method = rt::HttpRequest::POST;
    // The null string for "domain" still has to be posted, as a field with an empty value; the
    // form checked below therefore ends in "domain=".
    request.variables = {{QStringLiteral("name"), QStringLiteral("vesk")}, {QStringLiteral("domain"), QString()}};
    const auto reply = fetch(request);
    EXPECT_EQ(
        QString::fromUtf8(reply->data()),
        QStringLiteral("<applications><application name=\"x\" server=\"%1\"/></applications>").arg(server.baseUrl()));
    // The server keeps the last posted form as raw text, so this compares the order of the fields
    // as well as their values.
    EXPECT_EQ(server.lastBootstrapForm(), "name=vesk&domain=");
    EXPECT_EQ(get(server.baseUrl() + DevServer::BOOTSTRAP_PATH)->status(), 405) << "only posted to";

    // Without a fixture: the application vesk in the category "/", served here.
    DevServer plain;
    // Default options name no fixtures folder, so this server has to make up its own document.
    ASSERT_TRUE(plain.start());
    EXPECT_TRUE(plain.bootDocument().contains(
        QStringLiteral("category=\"/\" name=\"vesk\" server=\"%1\"").arg(plain.baseUrl())));
}

// Lists and packages lie in the same folder but are treated differently: ${server} is replaced in
// the XML list, while the archive must arrive byte for byte.
TEST_F(DevServerTest, ModuleListsNameTheServerAndPackagesAreServedAsTheyAre)
{
    const QString modules = m_folder.filePath(QStringLiteral("modules"));
    writeFile(modules + QStringLiteral("/sample.xml"), "<modules><m>${server}/modules/sample.zip</m></modules>");
    // The 13 bytes are the two letters PK, two control bytes and the nine characters of ${server}.
    // The placeholder is there on purpose: if the server replaced it in packages too, the
    // comparison below would fail.
    writeFile(modules + QStringLiteral("/sample.zip"), QByteArray("PK\x03\x04${server}", 13));
    // This file lies next to the modules folder, not in it, and is what the last two paths at the
    // end of the test try to reach.
    writeFile(m_folder.filePath(QStringLiteral("secret.xml")), "secret");
    DevServerOptions options;
    options.modules = modules;
    DevServer server(options);
    ASSERT_TRUE(server.start());
    const QString list = QStringLiteral("<modules><m>%1/modules/sample.zip</m></modules>").arg(server.baseUrl());
    EXPECT_EQ(QString::fromUtf8(get(server.baseUrl() + "/modules/sample.xml")->data()), list);
    // The list can also be fetched by POST with an extra form field, and the answer must be the
    // same as for GET.
    rt::HttpRequest post;
    post.url = server.baseUrl() + "/modules/sample.xml";
    post.method = rt::HttpRequest::POST;
    post.variables = {{QStringLiteral("cacheKiller"), QStringLiteral("42")}};
    EXPECT_EQ(QString::fromUtf8(fetch(post)->data()), list);
    EXPECT_EQ(get(server.baseUrl() + "/modules/sample.zip")->data(), QByteArray("PK\x03\x04${server}", 13));
    // The first path names a missing file. The other two decode to ../secret.xml, once through
    // encoded dots and once through an encoded slash, and get the same 404 as the missing file.
    for (const char* path : {"/modules/none.xml", "/modules/%2e%2e/secret.xml", "/modules/..%2fsecret.xml"})
        EXPECT_EQ(get(server.baseUrl() + path)->status(), 404) << path;
}

TEST_F(DevServerTest, UploadsLandUnderTheirOwnersFolderAndAreServedBack)
{
    DevServerOptions options;
    options.dataFolder = m_folder.filePath(QStringLiteral("data"));
    DevServer server(options);
    ASSERT_TRUE(server.start());
    // Makes a session directly in the server's store and sets its principal, so the test needs no
    // login. The returned id is what the upload sends as its cookie.
    const auto signedIn = [&](const QString& principal) {
        const auto session = server.sessions().create();
        session->principal = principal;
        return session->id.toLatin1();
    };
    const QByteArray demo = signedIn(QStringLiteral("user:vesk/demo"));
    // This session exists but has no principal, which is a different case from sending no cookie
    // at all; both are refused below.
    const QByteArray anonymous = server.sessions().create()->id.toLatin1();

    // Sends one file as a form upload. A null path leaves the path field out and an empty session
    // sends no cookie, so the refused cases can be expressed through the arguments alone.
    const auto upload = [&](const QString& fileName, const QString& path, const QByteArray& session = {},
                            const QString& at = DevServer::UPLOAD_PATH,
                            const QString& field = QStringLiteral("Filedata")) {
        rt::HttpRequest request;
        request.url = server.baseUrl() + at;
        request.method = rt::HttpRequest::POST;
        if (!path.isNull())
            request.variables = {{QStringLiteral("path"), path}};
        // The cookie header is set by hand below; with the shared cookie store on, a cookie from
        // an earlier answer could be sent too and blur which session is being tested.
        request.useCookieStore = false;
        if (!session.isEmpty())
            request.requestHeaders.append({"Cookie", devserver::SessionStore::COOKIE_NAME + '=' + session});
        // The content repeats the client's file name, so a file served back can be matched to the
        // upload that wrote it.
        request.upload =
            rt::HttpUploadFile{field, fileName, QStringLiteral("text/plain"), "content of " + fileName.toUtf8(), {}};
        return fetch(request);
    };
    // Only the last part of the client's name counts, after either kind of slash, and a leading
    // dot is dropped. A space and each of ; $ ( ) become an underscore, so "a b;c$(rm).txt" is
    // stored as "a_b_c__rm_.txt", while Chinese letters stay. Nothing is left of "..", so the name
    // "upload" is used. The user vesk/demo may write below vesk/demo and below vesk/vesk/demo.
    const struct {
        QString clientName;
        QString path;
        QString stored;
    } taken[] = {
        {QString::fromUtf8("照片.jpg"), QStringLiteral("vesk/demo/photo"),
         QString::fromUtf8("vesk/demo/photo/照片.jpg")},
        {QStringLiteral("../../outside.txt"), QStringLiteral("vesk/vesk/demo"),
         QStringLiteral("vesk/vesk/demo/outside.txt")},
        {QStringLiteral("..\\..\\win.txt"), QStringLiteral("vesk/demo"), QStringLiteral("vesk/demo/win.txt")},
        {QStringLiteral(".hidden"), QStringLiteral("vesk/demo"), QStringLiteral("vesk/demo/hidden")},
        {QStringLiteral("a b;c$(rm).txt"), QStringLiteral("vesk/demo"), QStringLiteral("vesk/demo/a_b_c__rm_.txt")},
        {QStringLiteral(".."), QStringLiteral("vesk/demo"), QStringLiteral("vesk/demo/upload")},
    };
    for (const auto& c : taken) {
        const auto loader = upload(c.clientName, c.path, demo);
        EXPECT_EQ(loader->status(), 200) << c.clientName.toStdString();
        // The body of the reply is the stored path, relative to the data folder. The client needs
        // it to find the file, since the name may have been changed.
        EXPECT_EQ(QString::fromUtf8(loader->data()), c.stored) << c.clientName.toStdString();
        // Served back at the file server's address, path and name.
        const auto back = get(server.baseUrl() + QStringLiteral("/file/") +
                              QString::fromLatin1(QUrl::toPercentEncoding(c.stored, "/")));
        EXPECT_EQ(back->status(), 200) << c.stored.toStdString();
        EXPECT_EQ(back->data(), "content of " + c.clientName.toUtf8()) << c.stored.toStdString();
    }
    // The same path and name again replaces the file; the file server's own address takes uploads too.
    EXPECT_EQ(upload(QStringLiteral("win.txt"), QStringLiteral("vesk/demo"), demo, DevServer::FILE_SERVER_UPLOAD_PATH)
                  ->data(),
              "vesk/demo/win.txt");
    // The file held "content of ..\..\win.txt" from the table above, so this text shows that the
    // second upload replaced it.
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/file/vesk/demo/win.txt"))->data(), "content of win.txt");
    EXPECT_FALSE(QFile::exists(QDir(options.dataFolder).filePath(QStringLiteral("vesk/demo/win-1.txt"))));
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("outside.txt"))));

    // A missing or anonymous session and another owner's folder give 403. A path that is malformed
    // gives 400, even with a valid session: one with "..", a leading slash, an empty part, or no
    // path at all. The path "vesk/demo/../../escape" begins with the user's own folder and is
    // still refused.
    const struct {
        QString path;
        QByteArray session;
        int status;
    } refused[] = {
        {QStringLiteral("vesk/demo"), {}, 403},    {QStringLiteral("vesk/demo"), anonymous, 403},
        {QStringLiteral("vesk/other"), demo, 403}, {QStringLiteral("vesk/qiv/demo"), demo, 403},
        {QStringLiteral("other/demo"), demo, 403}, {QStringLiteral("vesk/demo/../../escape"), demo, 400},
        {QStringLiteral("../escape"), demo, 400},  {QStringLiteral("/vesk/demo"), demo, 400},
        {QStringLiteral("vesk//demo"), demo, 400}, {QString(), demo, 400},
    };
    for (const auto& c : refused)
        EXPECT_EQ(upload(QStringLiteral("x.txt"), c.path, c.session)->status(), c.status) << c.path.toStdString();
    // Seen from the data folder, "../escape" would be this folder, so it must not have been
    // created.
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("escape"))));
    // The session and path are the ones accepted above; only the name of the form field differs,
    // so the 400 comes from that.
    EXPECT_EQ(upload(QStringLiteral("a.txt"), QStringLiteral("vesk/demo"), demo, DevServer::UPLOAD_PATH,
                     QStringLiteral("other"))
                  ->status(),
              400)
        << "no Filedata field";
}

TEST_F(DevServerTest, StaticFilesStayInsideTheirFolder)
{
    const QString root = m_folder.filePath(QStringLiteral("static"));
    writeFile(root + QStringLiteral("/index.html"), "<p>home</p>");
    writeFile(root + QStringLiteral("/img/a.png"), "PNG");
    writeFile(root + QStringLiteral("/file/topic/1.png"), "sample picture");
    writeFile(root + QStringLiteral("/file/vesk/demo/a.txt"), "sample");
    writeFile(m_folder.filePath(QStringLiteral("secret.txt")), "secret");
    // The link itself lies inside the static folder but leads to a file outside it, so checking
    // the text of the path is not enough: the server has to look at where the link ends.
    ASSERT_TRUE(QFile::link(m_folder.filePath(QStringLiteral("secret.txt")), root + QStringLiteral("/link.txt")));
    DevServerOptions options;
    options.staticRoot = root;
    options.dataFolder = m_folder.filePath(QStringLiteral("data"));
    // The static folder holds a file under the same path with the text "sample". The different
    // contents show which of the two folders answered.
    writeFile(options.dataFolder + QStringLiteral("/vesk/demo/a.txt"), "uploaded");
    DevServer server(options);
    ASSERT_TRUE(server.start());

    // The file server's address serves uploads, and the sample pictures of the static folder's file/ where no
    // upload has that path.
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/file/topic/1.png"))->data(), "sample picture");
    // Both folders have this path, and the upload wins over the sample.
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/file/vesk/demo/a.txt"))->data(), "uploaded");
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/file/none.png"))->status(), 404);

    // The address "/" is answered with index.html.
    const auto home = get(server.baseUrl() + QStringLiteral("/"));
    EXPECT_EQ(home->data(), "<p>home</p>");
    EXPECT_EQ(home->responseHeader("content-type"), "text/html");
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/img/a.png"))->responseHeader("content-type"), "image/png");

    // Raw requests, so that no client tidies the path first.
    for (const QByteArray path :
         {QByteArray("/../secret.txt"), QByteArray("/%2e%2e/secret.txt"), QByteArray("/img/..%2f..%2fsecret.txt"),
          QByteArray("/link.txt"), QByteArray("/%2e%2e%5csecret.txt"), QByteArray("/nothing.html"),
          QByteArray("/file/%2e%2e/%2e%2e/secret.txt")}) {
        // Each path gets its own connection, because the request asks the server to close it after
        // the answer.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        // With "Connection: close" the end of the connection marks the end of the answer, so the
        // test need not parse any lengths.
        socket.write("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray answer;
        ASSERT_TRUE(waitUntil([&] {
            // Each round reads before it tests the state, so bytes that came together with the
            // close are still added to the answer.
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        // Some of these paths climb out by "..", written plainly or with encoded dots, slashes or
        // a backslash (%5c); one follows the link and one names a file that does not exist. All
        // get the same 404, so the answer does not tell whether a file is there.
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 404")) << path.constData() << ": " << answer.left(40).constData();
        // The word is both the content of the outside file and part of its name, so the error
        // answer may neither hold the file nor repeat the requested path.
        EXPECT_FALSE(answer.contains("secret")) << path.constData();
    }
}

TEST_F(DevServerTest, RequestsBeyondTheLimitsAreRefused)
{
    DevServer server;
    ASSERT_TRUE(server.start());
    // Returns the first 12 characters of the answer, which are exactly "HTTP/1.1 " and the three
    // digits of the status. It waits until the server closes the connection, so a request that
    // leaves the connection open would fail here.
    const auto send = [&](const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(request);
        QByteArray answer;
        EXPECT_TRUE(waitUntil([&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }));
        return answer.left(12);
    };
    // A single header of 70 KiB goes over the limit for the header part.
    EXPECT_EQ(send("GET / HTTP/1.1\r\nX: " + QByteArray(70 * 1024, 'a') + "\r\n\r\n"), "HTTP/1.1 431");
    // No body follows these headers, so the refusal has to come from the declared length alone,
    // before any content is read or stored.
    EXPECT_EQ(send("POST /file/put HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n"), "HTTP/1.1 413");
    EXPECT_EQ(send("POST /file/put HTTP/1.1\r\nContent-Length: -1\r\n\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(send("POST /file/put HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"), "HTTP/1.1 501");
    // There is no method, path or version to read in this line.
    EXPECT_EQ(send("garbage\r\n\r\n"), "HTTP/1.1 400");
    // As HTTP this request is correct: the length 3 matches "abc". The 400 therefore comes from
    // the broker, which cannot decode the body. A well-formed request has to ask for the close
    // itself, or send() would go on waiting.
    EXPECT_EQ(send("POST /messagebroker/amf HTTP/1.1\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc"),
              "HTTP/1.1 400")
        << "no envelope";
    EXPECT_EQ(send("GET /messagebroker/amf HTTP/1.1\r\nConnection: close\r\n\r\n"), "HTTP/1.1 405");
}

// Checks what the user table writes for a password, which stored forms it accepts at a login, and
// which broken entries stop it from loading.
TEST_F(DevServerTest, PasswordsAreKeptAsSaltedKeys)
{
    const QByteArray entry = devserver::UserTable::entryJson(QStringLiteral("u"), QStringLiteral("plain-pw"), 1000);
    EXPECT_FALSE(entry.contains("plain-pw"));
    EXPECT_TRUE(entry.contains("\"iterations\": 1000")) << entry.constData();
    EXPECT_NE(entry, devserver::UserTable::entryJson(QStringLiteral("u"), QStringLiteral("plain-pw"), 1000))
        << "a fresh salt every time";

    // The key is standard PBKDF2-HMAC-SHA256 (the vector comes from another
    // implementation); the older single SHA-256 entries still sign in.
    const QByteArray salt = "00112233445566778899aabbccddeeff";
    // The table mixes three kinds of entry: u is made by entryJson() above, new has a fixed PBKDF2
    // key, and old has a single SHA-256 hash. The last two share one salt. A change to how salt
    // and password are turned into bytes would show in the fixed keys, while u would still agree
    // with itself.
    const QByteArray users = "{\"users\": [" + entry + ", {\"name\": \"new\", \"salt\": \"" + salt +
                             "\", \"iterations\": 1000, \"pbkdf2-sha256\": "
                             "\"a4f9f78c2055ba2d2a2e239df042afdd9fe361608a9bdc8031359d889661b15c\"}, "
                             "{\"name\": \"old\", \"salt\": \"" +
                             salt +
                             "\", \"sha256\": "
                             "\"f35d47076435027a46097b5ea9011fac6772532d85eda6666cfc3f8321385bfa\"}]}";
    const QString file = m_folder.filePath(QStringLiteral("users.json"));
    writeFile(file, users);
    devserver::UserTable table;
    table.setIterations(1000); // the work done for an unknown name
    ASSERT_TRUE(table.load(file));
    // The wrong passwords are near misses, a trailing space or one capital letter, and an empty
    // one. The name v is not in the table. The Chinese passwords test that the text is encoded in
    // the same way as when the fixed keys were made.
    const struct {
        const char* name;
        QString password;
        bool accepted;
    } logins[] = {
        {"u", QStringLiteral("plain-pw"), true},      {"u", QStringLiteral("plain-pw "), false},
        {"v", QStringLiteral("plain-pw"), false},     {"new", QString::fromUtf8("秘密 pw"), true},
        {"new", QString::fromUtf8("秘密 pW"), false}, {"old", QString::fromUtf8("秘密 pw"), true},
        {"old", QStringLiteral(""), false},
    };
    for (const auto& login : logins)
        EXPECT_EQ(table.verify(QString::fromUtf8(login.name), login.password), login.accepted) << login.name;

    for (const QByteArray broken : {
             // The four broken entries are a SHA-256 of 4 hex digits instead of 64, a PBKDF2 key
             // of 2 digits, an iteration count of 0, and a key of full length with no iteration
             // count.
             QByteArray(R"({"name": "u", "salt": "00", "sha256": "1234"})"),
             QByteArray(R"({"name": "u", "salt": "00", "pbkdf2-sha256": "00"})"),
             QByteArray(R"({"name": "u", "salt": "00", "iterations": 0, "pbkdf2-sha256": ")") + QByteArray(64, '0') +
                 "\"}",
             QByteArray(R"({"name": "u", "salt": "00", "pbkdf2-sha256": ")") + QByteArray(64, '0') + "\"}",
         }) {
        // Each round overwrites the file, so every load meets exactly one broken entry and a new,
        // empty table.
        writeFile(file, "{\"users\": [" + broken + "]}");
        QString error;
        EXPECT_FALSE(devserver::UserTable().load(file, &error)) << broken.constData();
        EXPECT_FALSE(error.isEmpty());
    }
}

// Runs the real program as a child process: it must print its address, serve a page there and end
// in an orderly way when asked to stop.
TEST_F(DevServerTest, TheProgramPrintsItsAddressAndStopsOnSigterm)
{
    const QString root = m_folder.filePath(QStringLiteral("fixtures/static"));
    writeFile(root + QStringLiteral("/index.html"), "<p>running</p>");
    QProcess process;
    // The path of the program is a string literal defined by the build. Port 0 lets the system
    // pick a free port, so test runs side by side do not collide; the test learns the port from
    // the printed line.
    process.start(QStringLiteral(VESK_DEVSERVER_BINARY),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--fixtures"),
                   m_folder.filePath(QStringLiteral("fixtures")), QStringLiteral("--static"), root});
    QByteArray output;
    ASSERT_TRUE(waitUntil([&] {
        output += process.readAllStandardOutput();
        // The wait also ends when the process is gone, so a program that fails to start is
        // reported at once by the match below, together with its output.
        return output.contains('\n') || process.state() == QProcess::NotRunning;
    })) << "no address printed";
    // The newline is part of the pattern, so the port is matched in full and not cut off at the
    // end of a partial read. Group 1 is the address without a closing slash.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+)\n"))
            .match(QString::fromUtf8(output));
    ASSERT_TRUE(match.hasMatch()) << output.constData();
    EXPECT_EQ(get(match.captured(1) + QStringLiteral("/"))->data(), "<p>running</p>");

    // On Unix, terminate() sends SIGTERM, which a program can handle, unlike kill().
    process.terminate();
    ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
    // A process that the signal itself ended would be reported as CrashExit. NormalExit with code
    // 0 means that the program caught the signal and returned by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The address line was already read above, so this looks at the output that came after it.
    EXPECT_TRUE(process.readAllStandardOutput().contains("stopped"));
}

} // namespace devservertest
