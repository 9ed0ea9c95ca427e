// What the shared picture cache of the framework's images costs in memory:
// the growth of the peak resident size while 100 distinct 1080 x 1920
// pictures are loaded through it and kept, against 100 times the size of one
// decoded picture (the anchor): the cache is bounded by its number of
// entries only, so a ratio near 1 says it holds the decoded pictures and
// nothing much besides.

#include "RatioReporter.h"
#include "os/ui/control/Image.h"
#include "tk/controls/ContentCache.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int PICTURES = 100;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

// The resident size and its peak since the last reset, in bytes (Linux).
double statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One PNG written under a hundred names: each name is its own cache entry.
struct Pictures {
    QTemporaryDir dir;
    QStringList paths;
    double decodedBytes = 0;
    Pictures()
    {
        QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, WIDTH, HEIGHT);
        sky.setColorAt(0, QColor(30, 90, 200));
        sky.setColorAt(1, QColor(250, 200, 120));
        painter.fillRect(image.rect(), sky);
        painter.end();
        const QString first = dir.filePath(QStringLiteral("0.png"));
        image.save(first, "PNG");
        decodedBytes = static_cast<double>(QImage(first).sizeInBytes());
        for (int i = 0; i < PICTURES; ++i) {
            const QString path = dir.filePath(QStringLiteral("%1.png").arg(i));
            if (i > 0)
                QFile::copy(first, path);
            paths << path;
        }
    }
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

double cachedGrowth = 0;

void BM_PeakMemory100CachedPictures(benchmark::State& state)
{
    Pictures& p = pictures();
    tk::ContentCache& cache = os::ui::control::Image::imageCache();
    for (auto _ : state) {
        cache.removeAllCacheEntries();
        const double before = statusBytes("VmRSS:");
        resetPeak();
        int loaded = 0;
        for (const QString& path : p.paths)
            cache.load(rt::Value(path), [&loaded](const QImage& image, const QString&) { loaded += !image.isNull(); });
        cachedGrowth = statusBytes("VmHWM:") - before;
        if (loaded != PICTURES)
            state.SkipWithError("a picture did not load");
    }
    state.counters["growthMB"] = cachedGrowth / 1e6;
    cache.removeAllCacheEntries();
}
BENCHMARK(BM_PeakMemory100CachedPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv, [](const RatioReporter&) {
        const double anchor = PICTURES * pictures().decodedBytes;
        if (anchor > 0)
            std::printf("peak growth of 100 cached pictures vs 100 decoded pictures: %.2fx (%.0f MB vs %.0f MB)\n",
                        cachedGrowth / anchor, cachedGrowth / 1e6, anchor / 1e6);
    });
}
