// The remoting envelope as a large result arrives: an acknowledgement in its
// small form holding a collection of 10,000 typed records, decoded and
// encoded (MB/s); and calls over loopback to the development server in this
// process, a small one, one answered with 1,000 records (and 8,000, x8) and
// one with the 10,000. The small call has its floor: the same POST (the same
// envelope, content type and session cookie) sent by a bare Qt network client
// to the same server. The 1,000-record call has its own: the same request
// bytes written on a raw socket, the reply read to its length and its
// envelope decoded. The program ends with the ratios.

#include "RatioReporter.h"
#include "devserver/DevServer.h"
#include "rt/amf/AmfPacket.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/log/Log.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/AmfChannel.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/RemotingMessage.h"
#include "rt/remoting/Responder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Times the record envelope first in memory and then over loopback, with a hand-written floor
// beside some of the calls. The record makers feed both the codec cases and the server's handlers,
// so what is measured alone is also what travels. Each loopback case starts its own BenchServer,
// makes one untimed call and then times the rest, pumping the event loop while it waits, because
// Qt delivers socket and network events there. The classes have to be registered before the first
// envelope is encoded, since encoded() keeps its bytes. The closing ratios look their cases up by
// name.
constexpr int RECORDS = 10000;

// Mixes an integer, text, a floating-point number, a flag and a nested date, so the codec is not
// measured on one kind of value alone. The date pointer is null until records() fills it.
class ProgrammeRecord final : public rt::Object {
    RT_OBJECT
public:
    int id = 0;
    QString title;
    QString channel;
    double score = 0;
    bool live = false;
    std::shared_ptr<rt::Date> start;
};

RT_DEFINE_CLASS(ProgrammeRecord, "bench.remoting::ProgrammeRecord", b)
{
    // The class description is made from this list, so a member added above has to be named here
    // too if it is to be described.
    b.base<rt::Object>()
        .field("id", &ProgrammeRecord::id)
        .field("title", &ProgrammeRecord::title)
        .field("channel", &ProgrammeRecord::channel)
        .field("score", &ProgrammeRecord::score)
        .field("live", &ProgrammeRecord::live)
        .field("start", &ProgrammeRecord::start);
}

// Every value follows from the index, so two calls with the same count give equal data. Record 8,
// for instance, gets the third channel (8 % 3 = 2), score 4.0 and live false (8 % 7 = 1). A count
// of 0 gives an empty collection.
rt::Value records(int count = RECORDS)
{
    static const QString channels[] = {QStringLiteral("新闻"), QStringLiteral("音乐"), QStringLiteral("交通")};
    auto list = rt::Array::create();
    for (int i = 0; i < count; ++i) {
        auto r = rt::make<ProgrammeRecord>();
        r->id = i;
        r->title = QStringLiteral("城市之声 第%1期").arg(i);
        r->channel = channels[i % 3];
        // Odd indexes give a fraction and even ones a whole number: 3 gives 1.5, 4 gives 2.
        r->score = i * 0.5;
        r->live = i % 7 == 0;
        r->start = rt::Date::create(1700000000000.0 + i * 60000.0);
        list->push(rt::Value(r));
    }
    return rt::Value(rt::ArrayCollection::create(list));
}

// Built at the first call and kept for the whole process. The codec cases and the "records"
// handler share this one value, so it must not be changed by a caller.
const rt::Value& data()
{
    static const rt::Value value = records();
    return value;
}

// Makes new message ids at each call but puts the shared records in the body. The target ends in
// "/onResult", the same ending the floor cases look for in the server's answers.
rt::AmfPacket reply()
{
    auto ack = rt::make<rt::remoting::AcknowledgeMessageExt>();
    ack->body = data();
    ack->messageId = rt::remoting::AbstractMessage::createUID();
    ack->correlationId = rt::remoting::AbstractMessage::createUID();
    ack->timestamp = 1700000000000.0;
    rt::AmfPacket packet;
    packet.bodies.append({QStringLiteral("/1/onResult"), QStringLiteral("null"), rt::Value(ack)});
    return packet;
}

// Encoded once and kept, so the classes and the alias must be registered before the first call.
// main makes that call when it prints the size, which keeps the building of the records out of the
// timed loops.
const QByteArray& encoded()
{
    static const QByteArray bytes = reply().encode();
    return bytes;
}

void BM_EnvelopeDecode10kRecords(benchmark::State& state)
{
    const QByteArray& bytes = encoded();
    for (auto _ : state) {
        // The packet lives for one iteration, so the time includes freeing the decoded objects as
        // well as making them.
        const rt::AmfPacket packet = rt::AmfPacket::decode(bytes);
        benchmark::DoNotOptimize(packet.bodies.size());
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_EnvelopeDecode10kRecords)->Unit(benchmark::kMillisecond);

void BM_EnvelopeEncode10kRecords(benchmark::State& state)
{
    const rt::AmfPacket packet = reply();
    for (auto _ : state) {
        const QByteArray bytes = packet.encode();
        benchmark::DoNotOptimize(bytes.size());
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
    // The size is taken from the kept envelope, which comes from another reply() call with other
    // message ids, not from the bytes written in the loop.
    state.SetBytesProcessed(state.iterations() * encoded().size());
}
BENCHMARK(BM_EnvelopeEncode10kRecords)->Unit(benchmark::kMillisecond);

// One call on the event loop, from send to the responder.
void callAndWait(const rt::remoting::OperationPtr& operation, const rt::ValueList& arguments)
{
    // The responders hold a reference to this local, which stays valid because the function does
    // not return until one of them has set it. A fault sets it too: the wait ends and the fault is
    // printed instead of the loop running on.
    bool answered = false;
    operation->send(arguments)->addResponder(rt::remoting::Responder::create(
        [&answered](const rt::Value&) { answered = true; },
        [&answered](const rt::Value& info) {
            answered = true;
            std::fprintf(stderr, "fault: %s\n",
                         info.as<rt::remoting::FaultEvent>()->fault()->toString().toUtf8().constData());
        }));
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The server's registration, the RemoteObject and the hand-built message all take the name from
// here, so the floor cases reach the same handlers as the channel's calls.
const QString SERVICE = QStringLiteral("benchServiceRO");

// Used by both the channel's call and the bare POST, so their ratio compares the same arguments.
rt::ValueList smallCallArguments()
{
    return {rt::Value(QStringLiteral("getHomePageList")), rt::Value(42)};
}

// The development server with the benchmark's service, listening on loopback.
struct BenchServer {
    BenchServer()
    {
        // Answers with the arguments themselves, which keeps the reply as small as the call: the
        // small call gets back an array of two values.
        server.destinations().add(SERVICE, QStringLiteral("echo"), [](const rt::ValueList& args, devserver::Session&) {
            return rt::Value(rt::Array::create(args));
        });
        server.destinations().add(SERVICE, QStringLiteral("records"),
                                  [](const rt::ValueList&, devserver::Session&) { return data(); });
        // As many records as the one argument asks, made once per count.
        server.destinations().add(SERVICE, QStringLiteral("someRecords"),
                                  [](const rt::ValueList& args, devserver::Session&) {
                                      // Static, so the records outlive this server. The benchmark
                                      // library may run a case several times to settle its
                                      // iteration count, and each run starts a new BenchServer
                                      // that finds them already made.
                                      static std::map<int, rt::Value> made;
                                      const int count = args.empty() ? 0 : args[0].toInt();
                                      auto it = made.find(count);
                                      if (it == made.end())
                                          it = made.emplace(count, records(count)).first;
                                      return it->second;
                                  });
        // Started after the operations are added. A constructor has no return value, so the
        // outcome is kept in a member, which the cases test before they use the endpoint.
        listening = server.start();
    }
    devserver::DevServer server;
    bool listening = false;
};

void loopback(benchmark::State& state, const QString& operation, const rt::ValueList& arguments)
{
    BenchServer bench;
    if (!bench.listening) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    auto service = rt::remoting::RemoteObject::create(SERVICE);
    service->setEndpoint(bench.server.endpoint());
    const auto op = service->getOperation(operation);
    // For "someRecords" this call also makes the handler build its records, so neither that nor
    // connecting falls into the timed loop.
    callAndWait(op, arguments); // connects
    for (auto _ : state)
        callAndWait(op, arguments);
}

void BM_LoopbackSmallCall(benchmark::State& state)
{
    loopback(state, QStringLiteral("echo"), smallCallArguments());
}
BENCHMARK(BM_LoopbackSmallCall)->Unit(benchmark::kMicrosecond);

void BM_LoopbackCallOfRecords(benchmark::State& state)
{
    // The count serves as the call's argument and as the items per iteration, so the two item
    // rates can be compared directly.
    const int count = static_cast<int>(state.range(0));
    loopback(state, QStringLiteral("someRecords"), {rt::Value(count)});
    state.SetItemsProcessed(state.iterations() * count);
}
// Each Arg becomes a suffix of the case's name, "/1000" and "/8000", which main uses to find the
// results.
BENCHMARK(BM_LoopbackCallOfRecords)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The envelope the channel posts for a call of `operation`.
QByteArray callEnvelope(const QString& operation, const rt::ValueList& arguments)
{
    auto message = rt::make<rt::remoting::RemotingMessage>();
    message->destination = SERVICE;
    message->operation = operation;
    message->body = rt::Value(rt::Array::create(arguments));
    message->messageId = rt::remoting::AbstractMessage::createUID();
    rt::AmfPacket packet;
    // The second string is the address the answer returns to: "/1" here leads to a target such as
    // "/1/onResult". The message itself travels inside an array of one element.
    packet.bodies.append(
        {QStringLiteral("null"), QStringLiteral("/1"), rt::Value(rt::Array::of({rt::Value(message)}))});
    return packet.encode();
}

// The floor of the small call: the same POST from a bare network client
// (its cookie jar carries the session as the channel's cookies do).
void BM_LoopbackSmallPostBareQt(benchmark::State& state)
{
    BenchServer bench;
    if (!bench.listening) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    // Declared after the server, so it is destroyed before it.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(bench.server.endpoint())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, rt::remoting::AmfChannel::CONTENT_TYPE);
    // Encoded once, ahead of the loop, so the floor holds no encoding; each post sends the same
    // message id again.
    const QByteArray envelope = callEnvelope(QStringLiteral("echo"), smallCallArguments());
    const auto post = [&] {
        QNetworkReply* reply = network.post(request, envelope);
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // A network error gives empty bytes, which is how the code below recognises a failed post.
        const QByteArray answer = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        reply->deleteLater();
        return answer;
    };
    // The first post connects; its answer must be the call's result.
    bool result = false;
    // An rt::Error from decoding leaves the result false, so an unreadable answer skips the case
    // instead of ending the program. Only this first answer is decoded; the timed posts are just
    // tested for being empty.
    try {
        const rt::AmfPacket first = rt::AmfPacket::decode(post());
        result = first.bodies.size() == 1 && first.bodies[0].targetURI.endsWith(QStringLiteral("/onResult"));
    } catch (const rt::Error&) {
    }
    if (!result) {
        state.SkipWithError("the server did not answer the post with a result");
        return;
    }
    for (auto _ : state)
        if (post().isEmpty())
            state.SkipWithError("the server did not answer the post");
}
BENCHMARK(BM_LoopbackSmallPostBareQt)->Unit(benchmark::kMicrosecond);

// The floor of the 1,000-record call: the same request on a raw socket, one
// write each way, the reply read to its length and its envelope decoded.
void BM_LoopbackRecordsRawSocket(benchmark::State& state)
{
    BenchServer bench;
    if (!bench.listening) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    const QUrl url(bench.server.endpoint());
    // The count must stay equal to the Arg(1000) case that main divides by this one.
    const QByteArray body = callEnvelope(QStringLiteral("someRecords"), {rt::Value(1000)});
    // Head and body form one buffer, so a single write hands over the whole request.
    // Content-Length counts the encoded bytes of the body.
    const QByteArray request = "POST " + url.path().toUtf8() + " HTTP/1.1\r\nHost: " + url.host().toUtf8() +
                               "\r\nContent-Type: " + rt::remoting::AmfChannel::CONTENT_TYPE.toUtf8() +
                               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QTcpSocket socket;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    // Returns after a bounded time, so the calling loop gets to test the socket's state or the
    // time limit again.
    const auto wait = [&] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50); };
    QElapsedTimer connecting;
    connecting.start();
    // Gives up after five seconds. If the socket is still not connected, the first call() skips
    // its read loop, finds no head and returns false, and the case is skipped.
    while (socket.state() != QAbstractSocket::ConnectedState && connecting.elapsed() < 5000)
        wait();
    const auto call = [&]() -> bool {
        socket.write(request);
        QByteArray reply;
        // Both stay at -1 until found, since a reply may arrive in several parts and the head may
        // not be complete in the first.
        qsizetype headEnd = -1;
        qsizetype length = -1;
        while (socket.state() == QAbstractSocket::ConnectedState) {
            reply += socket.readAll();
            if (headEnd < 0 && (headEnd = reply.indexOf("\r\n\r\n")) >= 0) {
                const qsizetype at = reply.toLower().indexOf("content-length:");
                // Searched in lower case because header names ignore case. The name and its colon
                // take 15 characters, so "Content-Length: 42" leaves " 42", trimmed to 42. Without
                // the header the length stays -1 and the call fails once the connection closes.
                length = at < 0 ? -1 : reply.mid(at + 15, reply.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            }
            // The 4 is the blank line after the head: with the head ending at 120 and a length of
            // 500, the reply is complete at 624 bytes.
            if (headEnd >= 0 && length >= 0 && reply.size() >= headEnd + 4 + length)
                break;
            wait();
        }
        if (headEnd < 0 || length < 0)
            return false;
        const rt::AmfPacket packet = rt::AmfPacket::decode(reply.mid(headEnd + 4, length));
        return packet.bodies.size() == 1 && packet.bodies[0].targetURI.endsWith(QStringLiteral("/onResult"));
    };
    // Untimed, like the first call in loopback(): it checks the answer and has the handler build
    // its 1,000 records.
    if (!call()) {
        state.SkipWithError("the server did not answer the raw request with a result");
        return;
    }
    for (auto _ : state)
        if (!call())
            state.SkipWithError("the server did not answer the raw request");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoopbackRecordsRawSocket)->Unit(benchmark::kMillisecond);

void BM_LoopbackCallOf10kRecords(benchmark::State& state)
{
    // Needs no arguments, as the "records" handler hands out the shared data().
    loopback(state, QStringLiteral("records"), {});
    state.SetItemsProcessed(state.iterations() * RECORDS);
}
BENCHMARK(BM_LoopbackCallOf10kRecords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    rt::Log::setLevel(rt::LogLevel::Off);
    rt::remoting::registerRemotingClasses();
    // Ties the alias to the class, and has to come before encoded() is first used below.
    rt::ClassRegistry::instance().registerClassAlias(QStringLiteral("com.example.ProgrammeRecord"),
                                                     ProgrammeRecord::staticClass());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("%d typed records in one reply: %lld bytes\n", RECORDS, static_cast<long long>(encoded().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered cases exactly, including any Arg suffix.
    reporter.printRatio("small call / the same POST from a bare Qt client", "BM_LoopbackSmallCall",
                        "BM_LoopbackSmallPostBareQt");
    reporter.printRatio("1,000-record call / the same bytes over a raw socket", "BM_LoopbackCallOfRecords/1000",
                        "BM_LoopbackRecordsRawSocket");
    // Eight times the records: a ratio near 8 means the time grows in step with the count.
    reporter.printRatio("8,000-record call / 1,000-record call", "BM_LoopbackCallOfRecords/8000",
                        "BM_LoopbackCallOfRecords/1000");
    benchmark::Shutdown();
    return 0;
}
