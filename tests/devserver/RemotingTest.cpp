// The remoting client against the development server, both in this process
// on one event loop.

#include "EventLoopWait.h"
#include "SilentServer.h"
#include "devserver/DevServer.h"
#include "devserver/ServiceException.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/loop/TestClock.h"
#include "rt/remoting/ChannelSetCache.h"
#include "rt/remoting/ClientIdentity.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/Responder.h"
#include "rt/remoting/ResultEvent.h"
#include "rt/remoting/SessionCookies.h"
#include "rt/xml/Xml.h"
#include "rt/xml/XmlList.h"

#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>

namespace remotingtest {

using devserver::DevServer;
using devserver::ServiceException;
using devserver::Session;
using devservertest::waitUntil;
using rt::Value;
using rt::ValueList;
using namespace rt::remoting;

// The answer of one call, as its responder heard it.
struct Answer {
    // Both stay null until the call is answered; after that the one that is set tells a result
    // from a fault. The accessors below accept either state, so a check on the wrong kind of
    // answer compares an empty value instead of following a null pointer.
    ResultEventPtr result;
    FaultEventPtr fault;
    bool arrived() const { return result || fault; }
    Value value() const { return result ? result->result() : Value(); }
    QString faultCode() const { return fault ? fault->fault()->faultCode() : QString(); }
    QString faultString() const { return fault ? fault->fault()->faultString() : QString(); }
    QString faultDetail() const { return fault ? fault->fault()->faultDetail() : QString(); }
};

// Both callbacks hold the answer through a shared pointer, so it stays valid even if the caller
// lets go of it. The responder is attached after send() has returned, which works because answers
// are delivered later, from the event loop.
std::shared_ptr<Answer> listen(const AsyncTokenPtr& token)
{
    auto answer = std::make_shared<Answer>();
    token->addResponder(Responder::create([answer](const Value& e) { answer->result = e.as<ResultEvent>(); },
                                          [answer](const Value& e) { answer->fault = e.as<FaultEvent>(); }));
    return answer;
}

// Runs the event loop until the token is answered. The server lives in the same process, so it can
// do its part only while this loop runs. If the wait runs out, the failure is recorded and an
// empty Answer returned, which is why tests assert on the result or fault before they use it.
Answer wait(const AsyncTokenPtr& token)
{
    const auto answer = listen(token);
    EXPECT_TRUE(waitUntil([&] { return answer->arrived(); }));
    return *answer;
}

Answer call(const RemoteObjectPtr& service, const QString& operation, const ValueList& arguments = {})
{
    return wait(service->getOperation(operation)->send(arguments));
}

// A port on which nothing listens.
quint16 closedPort()
{
    // The system picks a free port for the probe. The number is read before the probe is
    // destroyed, and its destruction closes the port again, so a connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class RemotingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client id and the cookies are held in singletons. Without this reset, a test would
        // begin with the identity and session cookie of the one before it.
        rt::Singletons::resetAll();
        auto& destinations = m_server.destinations();
        destinations.add(QStringLiteral("mathServiceRO"), QStringLiteral("add"), [](const ValueList& args, Session&) {
            return Value(args.at(0).toNumber() + args.at(1).toNumber());
        });
        // The arguments come back as one array, so a test can check each value after it has
        // crossed the wire in both directions.
        destinations.add(QStringLiteral("mathServiceRO"), QStringLiteral("echo"),
                         [](const ValueList& args, Session&) { return Value(rt::Array::create(args)); });
        destinations.add(QStringLiteral("mathServiceRO"), QStringLiteral("fail"),
                         [](const ValueList&, Session&) -> Value {
                             throw ServiceException(QStringLiteral("Server.Processing"), QString::fromUtf8("除数为零"),
                                                    QStringLiteral("at mathService.fail"));
                         });
        // The server is stopped from inside its own handler, so the request has arrived and run
        // but its answer has no way back. That is the case in which a client cannot know whether
        // the call took effect.
        destinations.add(QStringLiteral("mathServiceRO"), QStringLiteral("stop"), [this](const ValueList&, Session&) {
            m_server.stop();
            return Value("never sent");
        });
        // A missing attribute reads as 0, so the first call in a session gives 1. The number
        // therefore tells whether two calls shared a session: it goes on counting in the same one
        // and starts again at 1 in a new one.
        destinations.add(QStringLiteral("mathServiceRO"), QStringLiteral("count"), [](const ValueList&, Session& s) {
            const int next = s.attributes.value(QStringLiteral("count")).toInt() + 1;
            s.attributes.insert(QStringLiteral("count"), Value(next));
            return Value(next);
        });
        destinations.add(QStringLiteral("accountServiceRO"), QStringLiteral("whoami"),
                         [](const ValueList&, Session& s) { return Value(s.principal); });
        // A secured destination refuses calls from a session that has not logged in, before and
        // after a login alike.
        destinations.setSecured(QStringLiteral("accountServiceRO"), true);
        m_server.users().setIterations(1000);
        // The name contains a colon and a slash and the password has non-ASCII characters, so a
        // login works only if both survive encoding on the way to the server.
        m_server.users().add(QStringLiteral("user:vesk/alice"), QString::fromUtf8("秘密 pass"));
        QString error;
        // A fatal failure in SetUp() makes the test framework skip the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(m_server.start(&error)) << error.toStdString();
    }

    // Without a channel set the service gets by with its endpoint. Services that are to share a
    // connection, a login and a session must be given the same set.
    RemoteObjectPtr remote(const QString& destination, const ChannelSetPtr& channelSet = nullptr)
    {
        auto service = RemoteObject::create(destination);
        service->setEndpoint(m_server.endpoint());
        if (channelSet)
            service->setChannelSet(channelSet);
        return service;
    }

    DevServer m_server;
};

TEST_F(RemotingTest, ACallWithArgumentsReturnsItsResult)
{
    const auto math = remote(QStringLiteral("mathServiceRO"));
    const Answer sum = call(math, QStringLiteral("add"), {2, 3.5});
    ASSERT_TRUE(sum.result) << sum.faultString().toStdString();
    EXPECT_EQ(sum.value().toNumber(), 5.5);
    // Asking for the operation by name again gives the one used before, otherwise it would have no
    // last result to show.
    EXPECT_EQ(math->getOperation(QStringLiteral("add"))->lastResult().toNumber(), 5.5);

    // The record mixes non-ASCII text with a number, and the call adds a collection, a null and a
    // boolean. Each one must come back as the same kind of value, not merely as something that
    // prints alike.
    const Value record(rt::PlainObject::create({{"title", Value(QString::fromUtf8("城市之声"))}, {"n", 7}}));
    const Answer echoed =
        call(math, QStringLiteral("echo"), {record, Value(rt::ArrayCollection::of({"a", "b"})), Value::null(), true});
    ASSERT_TRUE(echoed.result);
    const Value list = echoed.value();
    EXPECT_EQ(list.get("0").get("title").toString(), QString::fromUtf8("城市之声"));
    EXPECT_EQ(list.get("0").get("n").toInt(), 7);
    EXPECT_EQ(list.get("1").as<rt::ArrayCollection>()->getItemAt(1).toString(), u"b");
    EXPECT_TRUE(list.get("2").isNull());
    EXPECT_EQ(list.get("3").toBoolean(), true);
    EXPECT_FALSE(ClientIdentity::getInstance()->id().isEmpty()) << "the server gave this client an id";
}

TEST_F(RemotingTest, AnswersReachRespondersThenTheOperationOrElseTheRemoteObject)
{
    const auto math = remote(QStringLiteral("mathServiceRO"));
    QStringList heard;
    const auto record = [&heard](const QString& who) {
        return rt::Listener::function([&heard, who](const rt::EventPtr& e) { heard.append(who + ':' + e->type()); });
    };
    math->addEventListener(ResultEvent::RESULT, record(QStringLiteral("service")));
    math->addEventListener(FaultEvent::FAULT, record(QStringLiteral("service")));
    const auto add = math->getOperation(QStringLiteral("add"));
    // This operation listens for results and the remote object for both kinds of event. When the
    // call succeeds, the operation's listener takes the event and the remote object's stays
    // silent.
    add->addEventListener(ResultEvent::RESULT, record(QStringLiteral("operation")));

    const auto token = add->send({1, 1});
    token->addResponder(Responder::create([&heard](const Value&) { heard.append(QStringLiteral("responder")); }, {}));
    // wait() adds a second responder to the same token, behind the recording one. By the time it
    // returns, the operation's listener has run as well, so the list can be compared at once.
    wait(token);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("responder"), QStringLiteral("operation:result")}));
    // The answer kept by wait()'s responder holds the event, the event holds the token, and the
    // token would hold the responder again. Dropping the responders once they have been told
    // breaks that ring.
    EXPECT_FALSE(token->hasResponder()) << "responders that keep the event (which holds the token) make no cycle";

    heard.clear();
    // The failing operation has no listener of its own, so its fault goes on to the remote object.
    wait(math->getOperation(QStringLiteral("fail"))->send());
    EXPECT_EQ(heard, QStringList{QStringLiteral("service:fault")}) << "an operation without listeners";
}

TEST_F(RemotingTest, AServerExceptionBecomesAFaultWithCodeAndText)
{
    const auto math = remote(QStringLiteral("mathServiceRO"));
    const Answer failed = call(math, QStringLiteral("fail"));
    ASSERT_TRUE(failed.fault);
    EXPECT_EQ(failed.faultCode(), u"Server.Processing");
    EXPECT_EQ(failed.faultString(), QString::fromUtf8("除数为零"));
    EXPECT_EQ(failed.faultDetail(), u"at mathService.fail");
    // The fault event still carries the server's error message, so a listener can reach more than
    // the three texts copied into the fault.
    EXPECT_TRUE(std::dynamic_pointer_cast<ErrorMessage>(failed.fault->message()));
    EXPECT_EQ(failed.fault->fault()->toString(),
              QString::fromUtf8("[RPC Fault faultString=\"除数为零\" faultCode=\"Server.Processing\" "
                                "faultDetail=\"at mathService.fail\"]"));

    // A known destination without the operation and an unknown destination give different codes.
    // For the second, the fault text names the destination that was asked for.
    EXPECT_EQ(call(math, QStringLiteral("nothing")).faultCode(), u"Server.ResourceUnavailable");
    const Answer unknown = call(remote(QStringLiteral("noSuchServiceRO")), QStringLiteral("x"));
    EXPECT_EQ(unknown.faultCode(), u"Server.Processing");
    EXPECT_TRUE(unknown.faultString().contains(u"noSuchServiceRO"));
}

TEST_F(RemotingTest, LoginAnAuthenticatedCallAndLogout)
{
    ChannelSetCache cache;
    const ChannelSetPtr session = cache.getChannelSet(QStringLiteral("my-amf"), m_server.endpoint());
    const auto account = remote(QStringLiteral("accountServiceRO"), session);
    // Name and password are joined by a colon, so a colon within the name has to be escaped:
    // "user:vesk/alice" becomes "user%3Avesk%2Falice". The server's table holds the plain name,
    // and whoami gives the plain name back.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("user:vesk/alice")));

    EXPECT_EQ(call(account, QStringLiteral("whoami")).faultCode(), ErrorMessage::CLIENT_AUTHENTICATION);

    const Answer refused = wait(session->login(name, QStringLiteral("wrong")));
    ASSERT_TRUE(refused.fault);
    EXPECT_EQ(refused.faultCode(), ErrorMessage::CLIENT_AUTHENTICATION);
    EXPECT_TRUE(refused.faultString().contains(u"Bad credentials"));
    EXPECT_FALSE(session->authenticated());

    // The cookie is read afresh on each call, so that the header before the login can be compared
    // with the one after it.
    const auto sessionCookie = [&] { return SessionCookies::getInstance()->cookieHeader(m_server.endpoint()); };
    const QByteArray before = sessionCookie();
    // The header must begin with the cookie's name and "=", because the check after the login cuts
    // off exactly that many characters to get the bare session id.
    ASSERT_TRUE(before.startsWith(devserver::SessionStore::COOKIE_NAME + '='));
    const Answer accepted = wait(session->login(name, QString::fromUtf8("秘密 pass")));
    ASSERT_TRUE(accepted.result) << accepted.faultString().toStdString();
    EXPECT_TRUE(session->authenticated());
    // The login gave the session a new id; the one known before it finds nothing.
    EXPECT_NE(sessionCookie(), before);
    EXPECT_FALSE(m_server.sessions().find(before.mid(devserver::SessionStore::COOKIE_NAME.size() + 1)));
    // One session is left: the login moved the existing session to its new id and did not open
    // another beside it.
    EXPECT_EQ(m_server.sessions().size(), 1);
    const Answer me = call(account, QStringLiteral("whoami"));
    ASSERT_TRUE(me.result);
    EXPECT_EQ(me.value().toString(), u"user:vesk/alice");

    ASSERT_TRUE(wait(session->logout()).result);
    EXPECT_FALSE(session->authenticated());
    // The logout ends the login on the server as well: the same call that succeeded a moment ago
    // is refused again.
    EXPECT_EQ(call(account, QStringLiteral("whoami")).faultCode(), ErrorMessage::CLIENT_AUTHENTICATION);
}

TEST_F(RemotingTest, TheUserDocumentNamesTheSignedInUserWhosePersonIsKept)
{
    ChannelSetCache cache;
    const ChannelSetPtr session = cache.getChannelSet(QStringLiteral("my-amf"), m_server.endpoint());
    const auto security = remote(devserver::SecurityDestination::NAME, session);
    const auto persons = remote(devserver::PersonDestination::NAME, session);
    // Each use asks the server again and puts the name together as "classification:domain/name",
    // the form in which users are entered in the server's table.
    const auto principal = [&] {
        const rt::XmlPtr user = rt::Xml::parse(call(security, QStringLiteral("getUserXML")).value().toString());
        return user->attribute(QStringLiteral("classification")) + u':' + user->attribute(QStringLiteral("domain")) +
               u'/' + user->attribute(QStringLiteral("name"));
    };
    EXPECT_EQ(principal(), u"user:qiv/alice") << "signed out: the document's own user";

    // The user is added while the server is already running, and the login that follows finds it.
    m_server.users().add(QStringLiteral("user:qiv/demo"), QStringLiteral("demo"));
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("user:qiv/demo")));
    ASSERT_TRUE(wait(session->login(name, QStringLiteral("demo"))).result);
    EXPECT_EQ(principal(), u"user:qiv/demo");
    // The person is looked up by the last part of the user's name, without classification and
    // domain.
    const Value demo = call(persons, QStringLiteral("getUserDefaultPerson"), {Value("demo")}).value();
    ASSERT_FALSE(demo.isNullish()) << "the sample user has a person record";
    EXPECT_EQ(demo.get(QStringLiteral("id")).toString(), u"7");
    EXPECT_EQ(demo.get(QStringLiteral("owner")).toString(), u"demo");
    EXPECT_EQ(demo.get(QStringLiteral("name")).toString(), devserver::PersonDestination::DEMO_NICKNAME);
    EXPECT_EQ(demo.get(QStringLiteral("icon")).toString(), u"/vesk/demo/icon/demo.png") << "a sample avatar";

    ASSERT_TRUE(wait(session->logout()).result);
    EXPECT_EQ(principal(), u"user:qiv/alice");
}

TEST_F(RemotingTest, RemoteObjectsOfOneEndpointShareAChannelSetAndItsSession)
{
    ChannelSetCache cache;
    const ChannelSetPtr shared = cache.getChannelSet(QStringLiteral("my-amf"), m_server.endpoint());
    // The same id and the same endpoint give the same object, not merely an equal one; the shared
    // login below depends on it.
    EXPECT_EQ(cache.getChannelSet(QStringLiteral("my-amf"), m_server.endpoint()), shared);
    EXPECT_EQ(shared->currentChannel()->id(), u"my-amf");
    const auto math = remote(QStringLiteral("mathServiceRO"), shared);
    const auto account = remote(QStringLiteral("accountServiceRO"), shared);

    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("user:vesk/alice")));
    ASSERT_TRUE(wait(shared->login(name, QString::fromUtf8("秘密 pass"))).result);
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 1);
    EXPECT_EQ(call(account, QStringLiteral("whoami")).value().toString(), u"user:vesk/alice");
    // The count goes on from 1 to 2 although a call to another destination came between, so both
    // services are using one session.
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 2);
    EXPECT_EQ(m_server.sessions().size(), 1);

    // Another server on the same host: another channel set, another session,
    // and the first session's cookie is not sent there.
    DevServer other;
    // This handler stores nothing: it gives 1 for a session without a count and -1 if it were
    // handed one that has it. The first server's session already holds a count, so -1 would mean
    // that sessions had leaked across.
    other.destinations().add(
        QStringLiteral("mathServiceRO"), QStringLiteral("count"),
        [](const ValueList&, Session& s) { return Value(s.attributes.contains(QStringLiteral("count")) ? -1 : 1); });
    ASSERT_TRUE(other.start());
    // Id and host are the same as before and the port alone differs, so the cache must compare the
    // whole endpoint, and the cookies must be kept apart by port too.
    const ChannelSetPtr elsewhere = cache.getChannelSet(QStringLiteral("my-amf"), other.endpoint());
    EXPECT_NE(elsewhere, shared);
    EXPECT_EQ(call(remote(QStringLiteral("mathServiceRO"), elsewhere), QStringLiteral("count")).value().toInt(), 1);
    EXPECT_FALSE(elsewhere->authenticated());
    // The count goes on at 3, so the calls to the other server did not replace the first session's
    // cookie.
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 3);
}

TEST_F(RemotingTest, AnIdleSessionExpires)
{
    // Session age follows this clock, so idle time passes when the test advances it and the test
    // need not sleep. It is declared before the server and so outlives it.
    rt::TestClock clock;
    DevServer server({.sessionIdleMs = 1000});
    server.destinations().add(QStringLiteral("mathServiceRO"), QStringLiteral("count"),
                              [](const ValueList&, Session& s) {
                                  const int next = s.attributes.value(QStringLiteral("count")).toInt() + 1;
                                  s.attributes.insert(QStringLiteral("count"), Value(next));
                                  return Value(next);
                              });
    ASSERT_TRUE(server.start());
    auto math = RemoteObject::create(QStringLiteral("mathServiceRO"));
    math->setEndpoint(server.endpoint());
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 1);
    clock.advance(999);
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 2) << "used in time, and so kept";
    // Each call starts the idle time anew: 1998 ms have passed since the session began, but just
    // 999 since its last use, so it is kept.
    clock.advance(999);
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 3);
    // The limit itself counts as expired: 999 ms keeps the session, 1000 ms ends it.
    clock.advance(1000);
    EXPECT_EQ(call(math, QStringLiteral("count")).value().toInt(), 1) << "idle too long: a new session";
    EXPECT_EQ(server.sessions().size(), 1) << "the expired one is dropped";
}

TEST_F(RemotingTest, TheServerStoppedMidCallGivesAFault)
{
    const auto math = remote(QStringLiteral("mathServiceRO"));
    // A first successful call brings the channel up, so the next one breaks on a working
    // connection and is not mistaken for a failure to connect.
    ASSERT_TRUE(call(math, QStringLiteral("add"), {1, 2}).result);
    const Answer broken = call(math, QStringLiteral("stop"));
    ASSERT_TRUE(broken.fault);
    // The two faults here differ in what the caller may assume. In doubt means the request went
    // out and may have run; send failed, as for the next call, means it did not reach a server.
    EXPECT_EQ(broken.faultCode(), ErrorMessage::MESSAGE_DELIVERY_IN_DOUBT);
    EXPECT_TRUE(broken.faultDetail().contains(u"Channel.Call.Failed")) << broken.faultDetail().toStdString();

    // Nobody listens any more: the next call cannot connect.
    const Answer gone = call(math, QStringLiteral("add"), {1, 2});
    EXPECT_EQ(gone.faultCode(), ErrorMessage::MESSAGE_SEND_FAILED);
    EXPECT_TRUE(gone.faultDetail().startsWith(u"Channel.Connect.Failed error NetConnection.Call.Failed: HTTP: Failed"))
        << gone.faultDetail().toStdString();
}

TEST_F(RemotingTest, AnUnreachableServerAndAWrongEndpointGiveSendFaults)
{
    auto nowhere = RemoteObject::create(QStringLiteral("mathServiceRO"));
    nowhere->setEndpoint(QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(closedPort()));
    const Answer unreachable = call(nowhere, QStringLiteral("add"), {1, 2});
    EXPECT_EQ(unreachable.faultCode(), u"Client.Error.MessageSend");
    EXPECT_EQ(unreachable.faultString(), u"Send failed");
    EXPECT_TRUE(unreachable.faultDetail().contains(u"Channel.Connect.Failed"));

    // Here a server does answer, but with an HTTP error from a path that is not the broker's. The
    // client reports it as a send fault too, and the detail gives the status.
    auto wrongPath = RemoteObject::create(QStringLiteral("mathServiceRO"));
    wrongPath->setEndpoint(m_server.baseUrl() + QStringLiteral("/nothing"));
    const Answer notFound = call(wrongPath, QStringLiteral("add"), {1, 2});
    EXPECT_EQ(notFound.faultCode(), u"Client.Error.MessageSend");
    EXPECT_TRUE(notFound.faultDetail().contains(u"HTTP: Status 405")) << notFound.faultDetail().toStdString();

    // With neither an endpoint nor a channel set there is nowhere to send, and the caller still
    // hears of it through the token as an ordinary fault.
    auto noChannel = RemoteObject::create(QStringLiteral("mathServiceRO"));
    EXPECT_EQ(call(noChannel, QStringLiteral("add")).faultCode(), u"Client.Error.MessageSend");
}

TEST_F(RemotingTest, CallsWithoutAnAnswerTimeOut)
{
    devservertest::SilentServer silent;
    const QString endpoint = QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(silent.port());
    // The clock has to exist before the calls are made, so that their timeouts are measured by it.
    // Time then moves only by the amounts given to advance().
    rt::TestClock clock;

    auto waiting = RemoteObject::create(QStringLiteral("mathServiceRO"));
    waiting->setEndpoint(endpoint);
    // Timeouts are set in seconds and the clock advances in milliseconds, so 20 here is the 19999
    // + 1 below. The connect timeout of 60 seconds is longer, so that the request timeout is the
    // one that fires.
    waiting->setRequestTimeout(20);
    waiting->channelSet()->currentChannel()->setConnectTimeout(60);
    const auto answer = listen(waiting->getOperation(QStringLiteral("add"))->send({1, 2}));
    // The connection must be made before the clock moves, so that what times out is a call waiting
    // for its answer.
    ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }));
    clock.advance(19999);
    EXPECT_FALSE(answer->arrived());
    // The timeout fires within advance() itself, so the fault can be read right after it without
    // running the loop.
    clock.advance(1);
    EXPECT_EQ(answer->faultCode(), u"Client.Error.RequestTimeout");
    EXPECT_EQ(answer->faultString(), u"Request timed out");

    // The connection itself may be bounded too.
    auto connecting = RemoteObject::create(QStringLiteral("mathServiceRO"));
    connecting->setEndpoint(endpoint);
    // No request timeout is set here, so the connect timeout of 5 seconds decides. It gives a send
    // fault rather than a request timeout, since the channel was never established.
    connecting->channelSet()->currentChannel()->setConnectTimeout(5);
    const auto second = listen(connecting->getOperation(QStringLiteral("add"))->send({1, 2}));
    clock.advance(5000);
    EXPECT_EQ(second->faultCode(), u"Client.Error.MessageSend");
    EXPECT_TRUE(second->faultDetail().contains(u"timed out")) << second->faultDetail().toStdString();

    // The first channel's ping gives up too, so that nothing is left waiting.
    clock.advance(60000);
}

TEST_F(RemotingTest, TheClientIdComesFromTheServerAndMayBeClearedBeforeASend)
{
    const auto math = remote(QStringLiteral("mathServiceRO"));
    ASSERT_TRUE(call(math, QStringLiteral("add"), {1, 2}).result);
    const QString first = ClientIdentity::getInstance()->id();
    ASSERT_FALSE(first.isEmpty());
    // The server repeats the client id in the header of its reply, and a second call on the same
    // session gets the same id as the first.
    EXPECT_EQ(call(math, QStringLiteral("add"), {1, 2}).result->message()->header(QStringLiteral("DSId")).toString(),
              first);

    // Clearing the id leaves the session cookie alone, so the server still recognises the session
    // and can give the same id back.
    ClientIdentity::getInstance()->setId(QString());
    const auto token = math->getOperation(QStringLiteral("add"))->send({1, 2});
    // The header is checked before the loop runs, on the message as it was sent; the id from the
    // answer could not have arrived yet.
    EXPECT_TRUE(token->message()->header(QStringLiteral("DSId")).isUndefined()) << "no id, no header";
    ASSERT_TRUE(wait(token).result);
    EXPECT_EQ(ClientIdentity::getInstance()->id(), first) << "the session's id comes back with the answer";
}

TEST_F(RemotingTest, TheSampleDefinitionsAreFoundByDomainCategoryAndName)
{
    // The names of the definitions in the reply, or the fault code.
    const auto ask = [this](const QString& destination, const QString& operation, const QString& request) {
        const Answer answer = call(remote(destination), operation, {Value(request)});
        if (!answer.result)
            return answer.faultCode();
        const rt::XmlPtr reply = rt::Xml::parse(answer.value().toString());
        // The reply is flattened to the root's name followed by "element:name" for each child, so
        // a reply with one process reads "processes process:approve" and one without any reads
        // "processes".
        QStringList names{reply->localName()};
        const rt::XmlListPtr children = reply->elements();
        for (const rt::XmlPtr& child : children->items())
            names << child->localName() + u':' + child->attribute(QStringLiteral("name"));
        return names.join(u' ');
    };
    const QString processes = devserver::DefinitionDestination::PROCESS_SERVICE;
    const QString forms = devserver::DefinitionDestination::FORM_SERVICE;
    const QString reports = devserver::DefinitionDestination::REPORT_SERVICE;
    // The destination is held by reference, so it has to refer to the named strings above, which
    // live as long as the table. Among the cases, a definition that is not found is left out of
    // the reply without a fault: one asked for with "null" as domain and category, a form's name
    // asked for as a process, and a form without a category. Text that is not XML gives a fault.
    const struct {
        const QString& destination;
        const char* operation;
        const char* request;
        const char* answer;
    } cases[] = {
        {processes, "getProcessesXML",
         "<processes><process domain=\"vesk\" category=\"/orders/\" name=\"approve\"/></processes>",
         "processes process:approve"},
        {processes, "getProcessesXML",
         "<processes><process domain=\"null\" category=\"null\" name=\"approve\"/>"
         "<process domain=\"vesk\" category=\"/orders/\" name=\"approve\"/></processes>",
         "processes process:approve"},
        {processes, "getProcessesXML",
         "<processes><process domain=\"vesk\" category=\"/orders/\" name=\"entry\"/></processes>", "processes"},
        {forms, "getFormsXML", "<forms><form domain=\"vesk\" category=\"/orders/\" name=\"entry\"/></forms>",
         "forms form:entry"},
        {forms, "getFormsXML", "<forms><form domain=\"vesk\" name=\"entry\"/></forms>", "forms"},
        {forms, "getFormsXML", "not a document", "Server.Processing"},
        {reports, "getReportsXML",
         "<reports><report domain=\"vesk\" category=\"/sales/\" name=\"revenue\"/>"
         "<report domain=\"vesk\" category=\"/sales/\" name=\"overview\"/></reports>",
         "reports report:revenue report:overview"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.destination, QString::fromLatin1(c.operation), QString::fromUtf8(c.request)),
                  QString::fromLatin1(c.answer))
            << c.request;
}

TEST_F(RemotingTest, TheSampleChartRowsAreRegionsOrTheCitiesOfOne)
{
    // The names of the entities in the reply.
    const auto rows = [this](const Value& context) {
        const Answer answer = call(remote(devserver::ReportDataDestination::NAME),
                                   devserver::ReportDataDestination::OPERATION, {context});
        if (!answer.result)
            return answer.faultCode();
        // The rows sit in a "data" element below the root, and it is there even when no row
        // matches, as the last case needs.
        const rt::XmlPtr data = rt::Xml::parse(answer.value().toString())->firstChild(QStringLiteral("data"));
        QStringList names;
        const rt::XmlListPtr entities = data->child(QStringLiteral("entity"));
        for (const rt::XmlPtr& entity : entities->items())
            names << entity->attribute(QStringLiteral("region"));
        return names.join(u' ');
    };
    EXPECT_EQ(rows(Value::null()), QStringLiteral("华北 华东 华南 华中 西南 西北"));
    // The cities of a region come in the same "region" attribute that otherwise holds the region's
    // name, so one way of reading serves both levels.
    EXPECT_EQ(rows(Value(rt::PlainObject::create({{"region", QStringLiteral("华东")}}))),
              QStringLiteral("上海 杭州 南京"));
    // A context without a region, here just a month, is answered like no context at all: with the
    // regions.
    EXPECT_EQ(rows(Value(rt::PlainObject::create({{"month", QStringLiteral("2月")}}))),
              QStringLiteral("华北 华东 华南 华中 西南 西北"));
    // A region that is not in the sample gives an empty list of rows, not a fault; a fault would
    // show up here as its code.
    EXPECT_EQ(rows(Value(rt::PlainObject::create({{"region", QStringLiteral("海外")}}))), QString());
}

} // namespace remotingtest
