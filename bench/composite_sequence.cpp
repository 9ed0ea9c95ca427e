// Composite commands: a sequence of 10,000 children that answer at once
// (plain commands, and actions whose handler dispatches its result), run by
// the sequence's loop.

#include "os/kernel/KernelClasses.h"
#include "os/kernel/action/Action.h"
#include "os/kernel/command/Command.h"
#include "os/kernel/command/SequenceCommand.h"
#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Function.h"

#include <benchmark/benchmark.h>

namespace {

using namespace os::kernel;

// Large enough that the cost per child outweighs that of starting and ending one sequence.
constexpr int kChildren = 10000;

std::shared_ptr<command::SequenceCommand> sequenceOf(const std::function<command::ICommandPtr()>& makeChild)
{
    auto sequence = rt::make<command::SequenceCommand>();
    for (int i = 0; i < kChildren; ++i)
        sequence->addCommand(makeChild());
    return sequence;
}

// Times execute() on a newly built sequence in each iteration; building the 10,000 children and
// freeing them happen while the clock is stopped.
void runSequence(benchmark::State& state, const std::function<command::ICommandPtr()>& makeChild)
{
    registerKernelClasses();
    for (auto _ : state) {
        state.PauseTiming();
        auto sequence = sequenceOf(makeChild);
        state.ResumeTiming();
        sequence->execute();
        // The children answer during execute(), so progress must already stand at 10,000 when it
        // returns; a child still pending would leave it short and turn the run into an error.
        if (sequence->progress() != kChildren)
            state.SkipWithError("the sequence did not reach its end");
        state.PauseTiming();
        // Freed here because the end of the loop body comes after ResumeTiming, where the release
        // would be timed.
        sequence.reset();
        state.ResumeTiming();
    }
    // Counts children rather than sequences: 5 iterations report 50,000 items.
    state.SetItemsProcessed(state.iterations() * kChildren);
}

void BM_SequenceOfSynchronousCommands(benchmark::State& state)
{
    runSequence(state, [] { return rt::make<command::Command>(); });
}
BENCHMARK(BM_SequenceOfSynchronousCommands)->Unit(benchmark::kMillisecond);

void BM_SequenceOfActionsAnsweringAtOnce(benchmark::State& state)
{
    // One handler serves every action, and capturing it by reference is enough because runSequence
    // returns before it goes out of scope.
    const rt::Value handler(rt::Function::of([](const rt::ValueList& args) {
        args[0].as<event::ActionEvent>()->action()->dispatchResult(1);
        return rt::Value();
    }));
    runSequence(state, [&handler] { return rt::make<action::Action>(handler); });
}
BENCHMARK(BM_SequenceOfActionsAnsweringAtOnce)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
