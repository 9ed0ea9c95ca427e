// Event dispatch: the cost of one dispatch to one listener, and of an event
// forwarded through three dispatchers (each hop re-dispatches a clone, as an
// owner forwarding the change events of the objects it holds does). The
// program ends with the time of a million forwarded dispatches.

#include "RatioReporter.h"
#include "rt/events/EventDispatcher.h"
#include "rt/events/PropertyChangeEvent.h"

#include <benchmark/benchmark.h>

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

    for (auto _ : state)
        chain[0]->dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(rt::Value(), "p", 1, 2));
    if (counter->count != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("forwarded events were lost");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchThroughThreeForwardingHops)->Iterations(1000000);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeOf("1M dispatches through three forwarding hops",
                             "BM_DispatchThroughThreeForwardingHops/iterations:1000000", 1e6);
    });
}
