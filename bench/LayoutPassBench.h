#pragma once

// The loop of the layout benchmarks: one measuring and one arranging pass of
// a container per iteration (its size and placing invalidated, then
// validated), after one pass to settle it.

#include "os/ui/UiClasses.h"
#include "rt/log/Log.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"

#include <benchmark/benchmark.h>

inline void runLayoutPasses(benchmark::State& state, const std::shared_ptr<tk::Group>& group)
{
    static const bool ready = [] {
        os::ui::registerUiClasses();
        rt::Log::setLevel(rt::LogLevel::Off);
        return true;
    }();
    (void)ready;
    tk::LayoutManager::getInstance().validateClient(group.get());
    for (auto _ : state) {
        group->invalidateSize();
        group->invalidateDisplayList();
        tk::LayoutManager::getInstance().validateClient(group.get());
        benchmark::DoNotOptimize(group->measuredHeight());
    }
}
