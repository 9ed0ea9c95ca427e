// Actions: the cost of running an action whose handler answers at once and
// hearing its result, 100,000 times over, on one action called again and
// again (a declared action of a metamodel) and on a fresh action each time
// (a promise handed back by a manager).

#include "os/kernel/KernelClasses.h"
#include "os/kernel/action/Action.h"
#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Function.h"

#include <benchmark/benchmark.h>

namespace {

using os::kernel::action::Action;
using os::kernel::event::ActionEvent;

constexpr int kPairs = 100000;

rt::Value answeringHandler()
{
    return rt::Value(rt::Function::of([](const rt::ValueList& args) {
        const auto event = args[0].as<ActionEvent>();
        event->action()->dispatchResult(1);
        return rt::Value();
    }));
}

void BM_CallAndResultOnOneAction(benchmark::State& state)
{
    os::kernel::registerKernelClasses();
    auto action = rt::make<Action>(answeringHandler());
    std::int64_t results = 0;
    action->addResultListener(rt::Listener::function([&results](const rt::EventPtr&) { ++results; }));
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i)
            action->call();
    }
    if (results != state.iterations() * kPairs)
        state.SkipWithError("results were lost");
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_CallAndResultOnOneAction)->Unit(benchmark::kMillisecond);

void BM_CallAndLateListenerOnFreshActions(benchmark::State& state)
{
    os::kernel::registerKernelClasses();
    const rt::Value handler = answeringHandler();
    std::int64_t results = 0;
    const rt::Listener onResult = rt::Listener::function([&results](const rt::EventPtr&) { ++results; });
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i)
            rt::make<Action>(handler)->call()->addActionListener(onResult);
    }
    if (results != state.iterations() * kPairs)
        state.SkipWithError("results were lost");
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_CallAndLateListenerOnFreshActions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
