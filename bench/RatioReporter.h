#pragma once

// A console reporter that keeps each benchmark's time per iteration (the
// median when repeated), so that a program can print ratios after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_times[name] = run.GetAdjustedRealTime();
                m_fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !m_fromMedian[name]) {
                m_times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const char* label, const std::string& ours, const std::string& theirs) const
    {
        const auto a = m_times.find(ours);
        const auto b = m_times.find(theirs);
        if (a != m_times.end() && b != m_times.end() && b->second > 0)
            std::printf("%s: %.2fx\n", label, a->second / b->second);
    }

    // The time of `count` iterations of a case timed in nanoseconds, in seconds.
    void printTimeOf(const char* label, const std::string& name, double count) const
    {
        const auto a = m_times.find(name);
        if (a != m_times.end())
            std::printf("%s: %.3f s\n", label, a->second * count * 1e-9);
    }

    // The time of `countA` iterations of case `a` over that of `countB` of `b`
    // (a run eight times as long against one: 8 when linear).
    void printScaled(const char* label, const std::string& a, double countA, const std::string& b, double countB) const
    {
        const auto x = m_times.find(a);
        const auto y = m_times.find(b);
        if (x != m_times.end() && y != m_times.end() && y->second > 0)
            std::printf("%s: %.2f\n", label, (x->second * countA) / (y->second * countB));
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_fromMedian;
};

// The body of a benchmark program's main: runs the benchmarks the command line
// names (an argument it does not know ends the program with 1) on a
// RatioReporter, then report(reporter) prints the lines after the table.
template <typename Report>
int runBenchmarks(int argc, char** argv, Report report)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}
