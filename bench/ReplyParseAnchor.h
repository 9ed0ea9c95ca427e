#pragma once

// The anchor of the benchmarks that turn a reply document into items: parsing
// the same text alone with the runtime's XML parser.

#include "rt/xml/Xml.h"

#include <benchmark/benchmark.h>

inline void parseReplyAlone(benchmark::State& state, const QString& reply, int items)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::Xml::parse(reply).get());
    state.SetItemsProcessed(state.iterations() * items);
}
