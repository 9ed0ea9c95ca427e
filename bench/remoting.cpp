// The remoting envelope as a large result arrives: an acknowledgement in its
// small form holding a collection of 10,000 typed records, decoded and
// encoded (MB/s); and calls over loopback to the development server in this
// process, a small one and one answered with the 10,000 records.

#include "devserver/DevServer.h"
#include "rt/amf/AmfPacket.h"
#include "rt/core/Array.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/dates/Date.h"
#include "rt/log/Log.h"
#include "rt/remoting/AcknowledgeMessageExt.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/RemotingClasses.h"
#include "rt/remoting/Responder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int RECORDS = 10000;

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
    b.base<rt::Object>()
        .field("id", &ProgrammeRecord::id)
        .field("title", &ProgrammeRecord::title)
        .field("channel", &ProgrammeRecord::channel)
        .field("score", &ProgrammeRecord::score)
        .field("live", &ProgrammeRecord::live)
        .field("start", &ProgrammeRecord::start);
}

rt::Value records()
{
    static const QString channels[] = {QStringLiteral("新闻"), QStringLiteral("音乐"), QStringLiteral("交通")};
    auto list = rt::Array::create();
    for (int i = 0; i < RECORDS; ++i) {
        auto r = rt::make<ProgrammeRecord>();
        r->id = i;
        r->title = QStringLiteral("城市之声 第%1期").arg(i);
        r->channel = channels[i % 3];
        r->score = i * 0.5;
        r->live = i % 7 == 0;
        r->start = rt::Date::create(1700000000000.0 + i * 60000.0);
        list->push(rt::Value(r));
    }
    return rt::Value(rt::ArrayCollection::create(list));
}

const rt::Value& data()
{
    static const rt::Value value = records();
    return value;
}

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

const QByteArray& encoded()
{
    static const QByteArray bytes = reply().encode();
    return bytes;
}

void BM_EnvelopeDecode10kRecords(benchmark::State& state)
{
    const QByteArray& bytes = encoded();
    for (auto _ : state) {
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
    state.SetBytesProcessed(state.iterations() * encoded().size());
}
BENCHMARK(BM_EnvelopeEncode10kRecords)->Unit(benchmark::kMillisecond);

// One call on the event loop, from send to the responder.
void callAndWait(const rt::remoting::OperationPtr& operation, const rt::ValueList& arguments)
{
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

void loopback(benchmark::State& state, const QString& operation, const rt::ValueList& arguments)
{
    devserver::DevServer server;
    server.destinations().add(
        QStringLiteral("benchServiceRO"), QStringLiteral("echo"),
        [](const rt::ValueList& args, devserver::Session&) { return rt::Value(rt::Array::create(args)); });
    server.destinations().add(QStringLiteral("benchServiceRO"), QStringLiteral("records"),
                              [](const rt::ValueList&, devserver::Session&) { return data(); });
    if (!server.start()) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    auto service = rt::remoting::RemoteObject::create(QStringLiteral("benchServiceRO"));
    service->setEndpoint(server.endpoint());
    const auto op = service->getOperation(operation);
    callAndWait(op, arguments); // connects
    for (auto _ : state)
        callAndWait(op, arguments);
}

void BM_LoopbackSmallCall(benchmark::State& state)
{
    loopback(state, QStringLiteral("echo"), {rt::Value(QStringLiteral("getHomePageList")), rt::Value(42)});
}
BENCHMARK(BM_LoopbackSmallCall)->Unit(benchmark::kMicrosecond);

void BM_LoopbackCallOf10kRecords(benchmark::State& state)
{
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
    rt::ClassRegistry::instance().registerClassAlias(QStringLiteral("com.example.ProgrammeRecord"),
                                                     ProgrammeRecord::staticClass());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("%d typed records in one reply: %lld bytes\n", RECORDS, static_cast<long long>(encoded().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
