/*
 * Feeds the decoder WAV files built in memory and checks the sound it returns or the reason it
 * gives for refusing. Decoding keeps the file's own samples and properties, and toOutputPcm then
 * converts them to the output's format. The refusal cases start from one good file and falsify a
 * single field or length, so that each reaches the check it is meant for.
 */
#include "tk/media/WavDecoder.h"

#include "tk/QStringPrinter.h"
#include "tk/media/WavBytes.h"

#include <gtest/gtest.h>

using tk::Sound;
using tk::WavDecoder;
using wavtest::Wav;

namespace {

TEST(WavDecoderTest, TakesMonoAndStereoAt8And16BitsAndThreeRates)
{
    for (const int channels : {1, 2})
        for (const int bits : {8, 16})
            for (const int rate : {44100, 22050, 11025}) {
                // Twelve combinations share these assertions, so a failure has to say which one it
                // belongs to.
                SCOPED_TRACE(QStringLiteral("%1 ch, %2 bits, %3 Hz").arg(channels).arg(bits).arg(rate).toStdString());
                Wav wav{1, channels, rate, bits, wavtest::ramp(10, channels, bits)};
                QString error;
                const std::optional<Sound> sound = WavDecoder::decode(wav.bytes(), &error);
                ASSERT_TRUE(sound) << error.toStdString();
                EXPECT_EQ(sound->channels(), channels);
                EXPECT_EQ(sound->sampleRate(), rate);
                EXPECT_EQ(sound->bitsPerSample(), bits);
                EXPECT_EQ(sound->frameCount(), 10);
                // The samples are kept as they stood in the file and grow only on output: ten mono
                // frames at 11025 Hz become 10 * 4 * 1 * 2 = 80 bytes.
                EXPECT_EQ(sound->data(), wav.samples);
                // Played as 16 bits at 44100 Hz: each frame repeated up to that rate.
                EXPECT_EQ(sound->toOutputPcm().size(), 10 * (44100 / rate) * channels * 2);
            }
}

TEST(WavDecoderTest, ConvertsEightBitsAndLowRatesForTheOutput)
{
    // 8-bit samples are unsigned around 128; 22050 Hz repeats each frame once more.
    Wav wav{1, 1, 22050, 8, QByteArray("\x00\x80\xFF", 3)};
    const QByteArray out = WavDecoder::decode(wav.bytes())->toOutputPcm();
    const auto sample = [&](int i) { return qFromLittleEndian<qint16>(out.constData() + i * 2); };
    // Three frames, each written twice, at two bytes a sample. Samples 0 and 1 come from the first
    // frame, 2 and 3 from the second, 4 and 5 from the third.
    ASSERT_EQ(out.size(), 12);
    // The output is (byte - 128) * 256, so 0 gives -32768, 128 gives 0 and 255 gives 32512, a
    // little short of the 16-bit maximum.
    EXPECT_EQ(sample(0), -32768);
    EXPECT_EQ(sample(1), -32768);
    EXPECT_EQ(sample(2), 0);
    EXPECT_EQ(sample(4), 127 * 256);
    // 16-bit at 44100 Hz is played as it is.
    Wav plain{1, 2, 44100, 16, wavtest::ramp(3, 2, 16)};
    EXPECT_EQ(WavDecoder::decode(plain.bytes())->toOutputPcm(), plain.samples);
}

TEST(WavDecoderTest, SkipsOtherChunksAndDropsAPartFrame)
{
    // A stereo 16-bit frame takes 4 bytes. The 18 bytes here hold four frames and 2 bytes over,
    // which must not reach the sound.
    Wav wav{1, 2, 44100, 16, wavtest::ramp(4, 2, 16) + QByteArray("\x01\x02", 2)};
    wav.extraChunk = QByteArray("LIST\x03\x00\x00\x00"
                                "abc\x00",
                                12); // odd size, padded
    // The extra chunk states a size of 3 but fills 4 bytes, so the data chunk is found only if the
    // pad byte is skipped too.
    const std::optional<Sound> sound = WavDecoder::decode(wav.bytes());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frameCount(), 4);
    EXPECT_EQ(sound->data().size(), 16);
}

TEST(WavDecoderTest, RefusesWhatItCannotPlayAndWhatRunsPastTheEnd)
{
    const QByteArray good = Wav{1, 1, 44100, 16, wavtest::ramp(8, 1, 16)}.bytes();
    // The RIFF size still matches the file, so it is the data chunk's own length that gets this
    // one refused.
    Wav oversized{1, 1, 44100, 16, wavtest::ramp(8, 1, 16)};
    oversized.dataSize = 0x7FFFFFF0;
    QByteArray riffPastEnd = good;
    // Bytes 4 to 7 hold the RIFF size, lowest byte first; setting the outer two turns 52 into
    // 0x7F0000FF.
    riffPastEnd[4] = char(0xFF);
    riffPastEnd[7] = char(0x7F);
    QByteArray shortFormat = good;
    shortFormat[16] = 8; // "fmt " size 8
    // The "no data" row keeps the 36 bytes up to the end of the format chunk and rewrites the RIFF
    // size to 36 - 8 = 28; with the old size it would be refused for running past the end instead.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "not a RIFF WAVE file"},
        {"not WAVE",
         QByteArray("RIFF\x04\x00\x00\x00"
                    "AVI ",
                    12),
         "not a RIFF WAVE file"},
        {"truncated", good.left(good.size() - 5), "RIFF size runs past the end"},
        {"header only", good.left(12), "RIFF size runs past the end"},
        {"oversized data length", oversized.bytes(), "chunk 'data' runs past the end"},
        {"RIFF size past the end", riffPastEnd, "RIFF size runs past the end"},
        {"format too short", shortFormat, "format chunk too short"},
        {"24 bits", Wav{1, 1, 44100, 24, QByteArray(6, 0)}.bytes(), "24 bits per sample"},
        {"48 kHz", Wav{1, 1, 48000, 16, QByteArray(4, 0)}.bytes(), "48000 Hz"},
        {"three channels", Wav{1, 3, 44100, 16, QByteArray(6, 0)}.bytes(), "3 channels"},
        {"not PCM", Wav{3, 1, 44100, 16, QByteArray(4, 0)}.bytes(), "not PCM (format 3)"},
        {"no data", good.left(36).replace(4, 4, QByteArray("\x1C\x00\x00\x00", 4)), "no data chunk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(WavDecoder::decode(c.bytes, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
    }
}

} // namespace
