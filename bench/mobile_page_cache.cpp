// The local page cache's build at a first start: 200 packaged pages read,
// their links rewritten, the page script put in and written below the cache,
// against the anchor of copying the same files unchanged.

#include "RatioReporter.h"
#include "os/mobile/media/WebViewLocal.h"
#include "rt/core/Singletons.h"
#include "rt/system/Capabilities.h"
#include "tk/display/StageRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using os::mobile::media::WebViewLocal;

constexpr int PAGES = 200;

const QTemporaryDir& package()
{
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        for (int i = 0; i < PAGES; ++i) {
            const QString path = made.filePath(QStringLiteral("www/section%1/page%2.html").arg(i % 10).arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>页面</title>"
                              "<link rel=\"stylesheet\" href=\"appfile:/css/page.css\"></head><body>";
            for (int p = 0; p < 40; ++p)
                page += "<p>新闻内容 " + QByteArray::number(p) +
                        " <a href=\"appfile:/section1/page3.html\">更多</a> <img src=\"appfile:/img/a.png\"></p>";
            file.write(page + "</body></html>");
        }
        return made;
    }();
    return dir;
}

// An empty directory for the next iteration, the last one's removed with it
// (called while the timing is paused: the removal is no part of either case).
void fresh(std::optional<QTemporaryDir>& storage)
{
    storage.reset();
    storage.emplace();
}

void BM_PageCacheBuild(benchmark::State& state)
{
    const auto stage = rt::make<tk::StageRoot>();
    std::optional<QTemporaryDir> storage;
    for (auto _ : state) {
        state.PauseTiming();
        fresh(storage);
        rt::Singletons::resetAll();
        WebViewLocal::resetForTests();
        const QString cache = storage->path();
        WebViewLocal::setFolders({cache, cache, cache, package().path(), cache});
        state.ResumeTiming();
        WebViewLocal::initialize(stage.get());
    }
    state.SetItemsProcessed(state.iterations() * PAGES);
}
BENCHMARK(BM_PageCacheBuild)->Unit(benchmark::kMillisecond);

void BM_PlainCopyAnchor(benchmark::State& state)
{
    std::optional<QTemporaryDir> storage;
    for (auto _ : state) {
        state.PauseTiming();
        fresh(storage);
        state.ResumeTiming();
        const QDir source(package().filePath(QStringLiteral("www")));
        for (int i = 0; i < PAGES; ++i) {
            const QString relative = QStringLiteral("section%1/page%2.html").arg(i % 10).arg(i);
            const QString target = QDir(storage->path()).filePath(relative);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(source.filePath(relative), target);
        }
    }
    state.SetItemsProcessed(state.iterations() * PAGES);
}
BENCHMARK(BM_PlainCopyAnchor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Android's layout: every page below "wwwSource".
    rt::Capabilities::set(*rt::Capabilities::forOs(QStringLiteral("android")));
    package();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("page cache build / plain copy of the same pages", "BM_PageCacheBuild", "BM_PlainCopyAnchor");
    benchmark::Shutdown();
    return 0;
}
