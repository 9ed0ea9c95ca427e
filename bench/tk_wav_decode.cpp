// Decoding a 60 s voice clip (mono, 16 bits, 44100 Hz: the recorder's
// format, about 5 MB) into a sound, against one copy of its bytes (the
// anchor: decoding cannot cost less than taking its samples once). Also the
// conversion of a 60 s 8-bit 22050 Hz clip to the output's 16 bits at
// 44100 Hz. The ratio is printed after the table.

#include "RatioReporter.h"
#include "tk/media/WavDecoder.h"

#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QByteArray clip(int rate, int bits, int seconds)
{
    const int frames = rate * seconds;
    const int block = bits / 8;
    QByteArray out("RIFF");
    char word[4];
    const auto put32 = [&](QByteArray& a, quint32 v) {
        qToLittleEndian(v, word);
        a.append(word, 4);
    };
    const auto put16 = [&](QByteArray& a, quint16 v) {
        qToLittleEndian(v, word);
        a.append(word, 2);
    };
    put32(out, 36 + quint32(frames * block));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, quint32(rate));
    put32(out, quint32(rate * block));
    put16(out, quint16(block));
    put16(out, quint16(bits));
    out += "data";
    put32(out, quint32(frames * block));
    out.reserve(out.size() + frames * block);
    for (int i = 0; i < frames; ++i) {
        const double s = std::sin(i * 0.0627);
        if (bits == 8)
            out.append(char(128 + int(100 * s)));
        else
            put16(out, quint16(qint16(12000 * s)));
    }
    return out;
}

const QByteArray& voiceClip()
{
    static const QByteArray bytes = clip(44100, 16, 60);
    return bytes;
}

void BM_CopyClipBytes(benchmark::State& state)
{
    const QByteArray& bytes = voiceClip();
    for (auto _ : state) {
        QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_CopyClipBytes)->Unit(benchmark::kMillisecond);

void BM_WavDecode(benchmark::State& state)
{
    const QByteArray& bytes = voiceClip();
    for (auto _ : state) {
        const std::optional<tk::Sound> sound = tk::WavDecoder::decode(bytes);
        benchmark::DoNotOptimize(sound->data().constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WavDecode)->Unit(benchmark::kMillisecond);

void BM_WavConvert8BitHalfRate(benchmark::State& state)
{
    static const std::optional<tk::Sound> sound = tk::WavDecoder::decode(clip(22050, 8, 60));
    for (auto _ : state) {
        const QByteArray out = sound->toOutputPcm();
        benchmark::DoNotOptimize(out.constData());
    }
}
BENCHMARK(BM_WavConvert8BitHalfRate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    voiceClip(); // made before any timing
    return runBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.printRatio("WAV decode of 60 s / one copy of its bytes", "BM_WavDecode", "BM_CopyClipBytes");
    });
}
