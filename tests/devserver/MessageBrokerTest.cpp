// The message broker on envelopes of the test's own: bodies that fail one
// by one, and the forms of the messages it answers with.

#include "devserver/MessageBroker.h"

#include "EventLoopWait.h"
#include "rt/amf/AmfPacket.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/CommandMessage.h"
#include "rt/remoting/ErrorMessage.h"
#include "rt/remoting/RemotingMessage.h"

#include <gtest/gtest.h>

namespace brokertest {

using devserver::MessageBroker;
using devserver::Session;
using rt::Value;
using rt::ValueList;
using namespace rt::remoting;

// Externalizable, but never given an alias: no writer can send it.
class Unaliased final : public rt::Object, public rt::IExternalizable {
    RT_OBJECT
public:
    void writeExternal(rt::IDataOutput&) const override {}
    void readExternal(rt::IDataInput&) override {}
};

// The class is registered with its base and its interface but with no alias, so the broker can
// build an answer around it and the failure comes when that answer is written.
RT_DEFINE_CLASS(Unaliased, "test.broker::Unaliased", b)
{
    b.base<rt::Object>().implements<rt::IExternalizable>();
}

// Arrays nested deeper than any AMF writer goes.
Value tooDeep()
{
    // The innermost value is the number 1 and each pass puts it into a new one-element array, so
    // the result is 300 arrays around one number. The handler itself succeeds; the trouble begins
    // when its result is encoded.
    Value value(1);
    for (int i = 0; i < 300; ++i)
        value = Value(rt::Array::of({value}));
    return value;
}

Value login(const QString& user, const QString& password)
{
    auto message = rt::make<CommandMessage>();
    message->operation = CommandMessage::LOGIN_OPERATION;
    // The credentials travel as the Base64 form of the UTF-8 text "user:password": for "bo" and
    // "pw" that is "bo:pw", sent as "Ym86cHc=". The first colon has to be the separator, so a user
    // name with a colon of its own would need encoding first.
    message->body = QString::fromLatin1((user + u':' + password).toUtf8().toBase64());
    return Value(rt::Array::of({Value(message)}));
}

Value remoting(const QString& operation)
{
    auto message = rt::make<RemotingMessage>();
    message->destination = QStringLiteral("testServiceRO");
    message->operation = operation;
    // The id is derived from the operation, so a reply's correlationId can be checked without
    // keeping the request. Two calls of one operation share an id and are told apart by their
    // response URI instead.
    message->messageId = QStringLiteral("M-") + operation;
    message->body = Value(rt::Array::create({}));
    return Value(rt::Array::of({Value(message)}));
}

class MessageBrokerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The singletons outlive a test, so they are reset before anything else is set up;
        // otherwise one test's state would show in the next.
        rt::Singletons::resetAll();
        m_destinations.add(QStringLiteral("testServiceRO"), QStringLiteral("fine"),
                           [](const ValueList&, Session&) { return Value(QStringLiteral("fine")); });
        m_destinations.add(QStringLiteral("testServiceRO"), QStringLiteral("deep"),
                           [](const ValueList&, Session&) { return tooDeep(); });
        m_destinations.add(QStringLiteral("testServiceRO"), QStringLiteral("unaliased"),
                           [](const ValueList&, Session&) { return Value(rt::make<Unaliased>()); });
        // An int is thrown, not a std::exception, so a broker that caught exceptions by that base
        // would miss it. The return type is spelled out because the body has no return statement
        // to deduce it from.
        m_destinations.add(QStringLiteral("testServiceRO"), QStringLiteral("throws"),
                           [](const ValueList&, Session&) -> Value { throw 42; });
        m_destinations.add(QStringLiteral("testServiceRO"), QStringLiteral("whoami"),
                           [](const ValueList&, Session& s) { return Value(s.principal); });
        m_users.setIterations(10);
        m_users.add(QStringLiteral("bo"), QStringLiteral("pw"));
    }

    // Sends one envelope through the broker as encoded bytes and decodes the answer, so both
    // directions pass through the AMF writer and reader. The callback may run within handle() or
    // later from the event loop: the wait looks only at whether the answer has been filled. A wait
    // that runs out is recorded as a failure, but does not end the test.
    rt::AmfPacket exchange(const rt::AmfPacket& request)
    {
        QByteArray answer;
        m_broker.handle(request.encode(), m_session, [&answer](const QByteArray& envelope) { answer = envelope; });
        EXPECT_TRUE(devservertest::waitUntil([&] { return !answer.isEmpty(); }));
        return rt::AmfPacket::decode(answer);
    }

    devserver::DestinationRegistry m_destinations;
    devserver::UserTable m_users;
    devserver::SessionStore m_sessions;
    // The broker is built from the three objects declared above it, and members are initialised in
    // order of declaration, so it must stay below them. SetUp() fills the registry and the user
    // table after this point.
    MessageBroker m_broker{m_destinations, m_users, m_sessions};
    // Every exchange of a test uses this one session, so a login in one body is there for the
    // bodies that follow it.
    std::shared_ptr<Session> m_session = std::make_shared<Session>();
};

TEST_F(MessageBrokerTest, ABodyThatFailsGetsItsOwnErrorAndTheOthersTheirResults)
{
    // The second "fine" comes after three different failures: a result too deep, a result that
    // cannot be sent and a foreign exception. It shows that none of them stops the rest of the
    // envelope.
    const struct {
        QString operation;
        bool fails;
    } cases[] = {
        {QStringLiteral("fine"), false},  {QStringLiteral("deep"), true},  {QStringLiteral("unaliased"), true},
        {QStringLiteral("throws"), true}, {QStringLiteral("fine"), false},
    };
    rt::AmfPacket request;
    // The URI is numbered from the size before the append, so the bodies get "/1" to "/5" and the
    // answers can be matched to them by position.
    for (const auto& c : cases)
        request.bodies.append(
            {QStringLiteral("null"), QStringLiteral("/%1").arg(request.bodies.size() + 1), remoting(c.operation)});
    const rt::AmfPacket answer = exchange(request);

    ASSERT_EQ(answer.bodies.size(), std::size(cases));
    for (qsizetype i = 0; i < answer.bodies.size(); ++i) {
        const auto& c = cases[i];
        const rt::AmfBody& body = answer.bodies[i];
        const QString uri = QStringLiteral("/%1").arg(i + 1);
        // An error is an acknowledgement too, so this cast has to succeed for failed bodies as
        // well; the cast to ErrorMessage below tells the two apart.
        const auto reply = body.data.as<AcknowledgeMessage>();
        ASSERT_TRUE(reply) << c.operation.toStdString();
        EXPECT_EQ(reply->correlationId, QStringLiteral("M-") + c.operation);
        const auto error = std::dynamic_pointer_cast<ErrorMessage>(reply);
        if (c.fails) {
            EXPECT_EQ(body.targetURI, uri + QStringLiteral("/onStatus")) << c.operation.toStdString();
            ASSERT_TRUE(error) << c.operation.toStdString();
            EXPECT_EQ(error->faultCode, u"Server.Processing") << c.operation.toStdString();
        } else {
            EXPECT_EQ(body.targetURI, uri + QStringLiteral("/onResult"));
            EXPECT_FALSE(error);
            EXPECT_EQ(reply->body.toString(), u"fine");
        }
    }
}

TEST_F(MessageBrokerTest, SmallFormsGoOnlyToClientsOfMessagingVersion1)
{
    auto ping = rt::make<CommandMessage>();
    ping->operation = CommandMessage::CLIENT_PING_OPERATION;
    // The header must have both the right name and the value 1: the same name with 2, or the value
    // 1 under another name, leaves the answers in their full form.
    const struct {
        const char* what;
        QList<rt::AmfHeader> headers;
        bool small;
    } cases[] = {
        {"no version", {}, false},
        {"version 1", {{CommandMessage::MESSAGING_VERSION_HEADER, false, Value(1)}}, true},
        {"another version", {{CommandMessage::MESSAGING_VERSION_HEADER, false, Value(2)}}, false},
        {"another header", {{QStringLiteral("Other"), false, Value(1)}}, false},
    };
    for (const auto& c : cases) {
        rt::AmfPacket request;
        request.headers = c.headers;
        // One envelope holds a ping, which is a command, and a call to a service, so both kinds of
        // answer are checked for their form.
        request.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), Value(rt::Array::of({Value(ping)}))});
        request.bodies.append({QStringLiteral("null"), QStringLiteral("/2"), remoting(QStringLiteral("fine"))});
        const rt::AmfPacket answer = exchange(request);
        ASSERT_EQ(answer.bodies.size(), 2) << c.what;
        for (const rt::AmfBody& body : answer.bodies) {
            ASSERT_TRUE(body.data.as<AcknowledgeMessage>()) << c.what;
            // The small form also passes as an AcknowledgeMessage, so the assertion above holds
            // for both forms and only this cast shows which one was sent.
            EXPECT_EQ(static_cast<bool>(body.data.as<AcknowledgeMessageExt>()), c.small) << c.what;
        }
    }
}

TEST_F(MessageBrokerTest, LoginsAreAnsweredInTheirPlaceAndThoseBeyondTheBoundFault)
{
    // A wrong password, then the right one (the call after it sees the
    // user), then wrong ones up to the bound and past it.
    const int logins = MessageBroker::MAX_LOGINS_PER_ENVELOPE + 2;
    rt::AmfPacket request;
    const auto add = [&](const Value& data) {
        request.bodies.append({QStringLiteral("null"), QStringLiteral("/%1").arg(request.bodies.size() + 1), data});
    };
    add(login(QStringLiteral("bo"), QStringLiteral("wrong")));
    add(remoting(QStringLiteral("whoami")));
    add(login(QStringLiteral("bo"), QStringLiteral("pw")));
    add(remoting(QStringLiteral("whoami")));
    // The two logins above are numbers 0 and 1, so the loop starts at 2 and adds as many as the
    // bound allows. The total is then two past the bound, and the successful login counts towards
    // it like the others.
    for (int i = 2; i < logins; ++i)
        add(login(QStringLiteral("nobody"), QStringLiteral("pw")));
    const rt::AmfPacket answer = exchange(request);
    ASSERT_EQ(answer.bodies.size(), request.bodies.size());

    const auto faultOf = [&](qsizetype i) {
        const auto error = answer.bodies[i].data.as<ErrorMessage>();
        return error ? error->faultCode : QString();
    };
    const auto resultOf = [&](qsizetype i) {
        const auto reply = answer.bodies[i].data.as<AcknowledgeMessage>();
        return reply ? reply->body.toString() : QString();
    };
    EXPECT_EQ(faultOf(0), ErrorMessage::CLIENT_AUTHENTICATION);
    // The refused login left the session without a principal, so the call behind it gets an empty
    // name.
    EXPECT_EQ(resultOf(1), u"");
    EXPECT_EQ(resultOf(2), u"success");
    EXPECT_EQ(resultOf(3), u"bo") << "the call after the login sees its user";
    // Two whoami calls stand among the first four bodies, so login i is body 2 + i from here on.
    // With a bound of 5, logins 2 to 4 are still checked and refused, while 5 and 6, in bodies 7
    // and 8, get the processing fault.
    for (int i = 2; i < logins; ++i)
        EXPECT_EQ(faultOf(2 + i), i < MessageBroker::MAX_LOGINS_PER_ENVELOPE ? ErrorMessage::CLIENT_AUTHENTICATION
                                                                             : QStringLiteral("Server.Processing"))
            << "login " << i;
}

} // namespace brokertest
