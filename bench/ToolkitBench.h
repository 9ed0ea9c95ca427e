#pragma once

// Shared by the toolkit's benchmark programs: painting a phone frame into a
// reused image, a reporter that prints each case against the budget of a
// 60 Hz frame, and the program's main.

#include "tk/ToolkitClasses.h"
#include "tk/core/Stage.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/text/Fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tkbench {

constexpr double FRAME_BUDGET_MS = 1000.0 / 60;

// The whole stage painted over white into `image` (made once with
// PainterCanvas::createImage, so a frame costs no allocation).
inline void paintFrame(tk::Stage& stage, QImage& image)
{
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(0, 0), stage.size()), Qt::white);
    tk::PainterCanvas canvas(painter, QRectF(QPointF(0, 0), stage.size()));
    stage.paint(canvas);
}

// Keeps each case's time per iteration, to print it against the frame
// budget, and the counters whose name holds "Bytes", to print them in KiB.
// A case whose name holds "Memory" measures bytes, so its time is not kept.
class FrameBudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                if (run.benchmark_name().find("Memory") == std::string::npos)
                    m_ms[run.benchmark_name()] = run.GetAdjustedRealTime() * unitToMs(run.time_unit);
                for (const auto& [name, counter] : run.counters)
                    if (name.find("Bytes") != std::string::npos)
                        m_bytes[name] = counter.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printSummary() const
    {
        for (const auto& [name, ms] : m_ms)
            std::printf("%s: %.3f ms = %.0f%% of the 16.7 ms frame budget\n", name.c_str(), ms,
                        100 * ms / FRAME_BUDGET_MS);
        // A case run at x1 and x8 (eight times the screen): linear is 8.
        for (const auto& [name, ms] : m_ms) {
            const auto at = name.find("/x:8");
            if (at == std::string::npos)
                continue;
            const auto x1 = m_ms.find(std::string(name).replace(at, 4, "/x:1"));
            if (x1 != m_ms.end() && x1->second > 0)
                std::printf("%s: x8 over x1 = %.2f\n", name.substr(0, at).c_str(), ms / x1->second);
        }
        for (const auto& [name, bytes] : m_bytes)
            std::printf("%s: %.1f KiB\n", name.c_str(), bytes / 1024);
    }

private:
    static double unitToMs(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }
    std::map<std::string, double> m_ms;
    std::map<std::string, double> m_bytes;
};

// The body of a toolkit benchmark program's main: offscreen Qt unless a
// platform was chosen, the toolkit's classes and fonts, then every case,
// ending with the frame budget summary.
inline int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tk::registerToolkitClasses();
    tk::Fonts::registerFonts();
    benchmark::Initialize(&argc, argv);
    FrameBudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}

} // namespace tkbench
