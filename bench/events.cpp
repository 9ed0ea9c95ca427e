// Event dispatch: the cost of one dispatch to one listener, and of an event
// forwarded through three dispatchers (each hop re-dispatches the event, as an
// owner forwarding the change events of the objects it holds does). The
// anchor makes a shared event of its own and hands it through a chain of
// three std::function hops to the same counter. The program ends with the
// time of a million forwarded dispatches, the ratio against the anchor, and
// eight million against one million (linear: 8).

#include "RatioReporter.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/PropertyChangeEvent.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const QString TYPE = rt::PropertyChangeEvent::PROPERTY_CHANGE;

class Counter : public rt::Object {
public:
    void onEvent(const rt::EventPtr&) { ++count; }
    std::int64_t count = 0;
};

void BM_DispatchSingleListener(benchmark::State& state)
{
    auto dispatcher = rt::make<rt::EventDispatcher>();
    auto counter = rt::make<Counter>();
    dispatcher->addEventListener(TYPE, rt::Listener(counter.get(), &Counter::onEvent));
    for (auto _ : state)
        dispatcher->dispatchEvent(rt::makeEvent(TYPE));
    if (counter->count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("listener missed events");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchSingleListener);

void BM_DispatchThroughThreeForwardingHops(benchmark::State& state)
{
    // a -> b -> c -> d, where the counter listens.
    std::vector<rt::EventDispatcherPtr> chain;
    for (int i = 0; i < 4; ++i)
        chain.push_back(rt::make<rt::EventDispatcher>());
    for (int i = 0; i < 3; ++i)
        chain[i]->addEventListener(TYPE, rt::Listener(chain[i + 1].get(), &rt::EventDispatcher::dispatchEvent));
    auto counter = rt::make<Counter>();
    chain[3]->addEventListener(TYPE, rt::Listener(counter.get(), &Counter::onEvent));

    // A setter names its property with a text it holds (no conversion per event).
    const rt::Value property(QStringLiteral("p"));
    for (auto _ : state)
        chain[0]->dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(rt::Value(), property, 1, 2));
    if (counter->count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("forwarded events were lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchThroughThreeForwardingHops)->Iterations(1000000);
BENCHMARK(BM_DispatchThroughThreeForwardingHops)->Iterations(8000000);

struct PlainEvent {
    QString type;
    rt::Value property;
    int oldValue;
    int newValue;
};
using PlainEventPtr = std::shared_ptr<PlainEvent>;

void BM_PlainFunctionChainOfThreeHops(benchmark::State& state)
{
    std::int64_t count = 0;
    std::vector<std::function<void(const PlainEventPtr&)>> chain(4);
    chain[3] = [&count](const PlainEventPtr& e) { count += e->newValue > e->oldValue; };
    for (int i = 2; i >= 0; --i)
        chain[i] = [&next = chain[i + 1]](const PlainEventPtr& e) { next(e); };
    const rt::Value property(QStringLiteral("p"));
    for (auto _ : state)
        chain[0](std::make_shared<PlainEvent>(PlainEvent{TYPE, property, 1, 2}));
    if (count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("events were lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainFunctionChainOfThreeHops)->Iterations(1000000);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        const std::string x1 = "BM_DispatchThroughThreeForwardingHops/iterations:1000000";
        reporter.printTimeOf("1M dispatches through three forwarding hops", x1, 1e6);
        reporter.printRatio("three forwarding hops / plain std::function chain", x1,
                            "BM_PlainFunctionChainOfThreeHops/iterations:1000000");
        reporter.printScaled("three forwarding hops, 8M over 1M",
                             "BM_DispatchThroughThreeForwardingHops/iterations:8000000", 8e6, x1, 1e6);
    });
}
