// Encoding a 10-minute recording (44.1 kHz mono floats, about 106 MB, as the
// recorder holds it) into WAV, against copying the same floats once (the
// anchor: the encoder reads every float and writes every sample once). The
// whole recording stays in memory until it is encoded: the peak resident
// size is printed after the table, with the ratio.

#include "RatioReporter.h"
#include "os/ui/media/audio/WavEncoder.h"
#include "rt/amf/ByteArray.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr qsizetype SAMPLES = qsizetype(44100) * 60 * 10;

const QByteArray& recording()
{
    static const QByteArray bytes = [] {
        QByteArray out(SAMPLES * qsizetype(sizeof(float)), Qt::Uninitialized);
        auto* f = reinterpret_cast<float*>(out.data());
        for (qsizetype i = 0; i < SAMPLES; ++i)
            f[i] = float(0.8 * std::sin(double(i) * 0.0627));
        return out;
    }();
    return bytes;
}

void BM_CopyFloats(benchmark::State& state)
{
    const QByteArray& floats = recording();
    for (auto _ : state) {
        QByteArray copy(floats.constData(), floats.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * floats.size());
}
BENCHMARK(BM_CopyFloats)->Unit(benchmark::kMillisecond);

void BM_WavEncode10Minutes(benchmark::State& state)
{
    const QByteArray& floats = recording();
    os::ui::media::audio::WavEncoder encoder;
    for (auto _ : state) {
        const auto out = encoder.encode(floats, 1);
        benchmark::DoNotOptimize(out->constData());
    }
    state.SetBytesProcessed(state.iterations() * floats.size());
}
BENCHMARK(BM_WavEncode10Minutes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    recording(); // made before any timing
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("WAV encode of 10 min / one copy of its floats", "BM_WavEncode10Minutes", "BM_CopyFloats");
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident size: %.0f MB (the recording alone: %.0f MB)\n", usage.ru_maxrss / 1024.0,
                    double(SAMPLES) * sizeof(float) / (1024.0 * 1024.0));
    });
}
