// Recording: the WAV encoder's bytes against a header built field by
// field, and the microphone recorder on a fake microphone and the test clock.

#include "os/ui/UiTestSupport.h"
#include "os/ui/media/MicRecorder.h"
#include "os/ui/media/RecordingEvent.h"
#include "os/ui/media/audio/WavEncoder.h"
#include "rt/amf/ByteArray.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"
#include "tk/media/FakeMicrophone.h"

#include <QtEndian>

using os::ui::media::MicRecorder;
using os::ui::media::RecordingEvent;
using os::ui::media::audio::WavEncoder;

namespace {

// The floats go in as raw four-byte values in the machine's own byte order, with no conversion,
// which is the form encode is given here; two values make 8 bytes.
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray out;
    for (const float f : values)
        out.append(reinterpret_cast<const char*>(&f), sizeof f);
    return out;
}

// The 44-byte header, field by field.
QByteArray header(int channels, int rate, int bits, quint32 dataLength)
{
    QByteArray h;
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    h += "RIFF";
    // The size field counts what follows it: the 44-byte header less the 8 bytes of tag and size,
    // plus the samples. Two mono samples give 36 + 4 = 40.
    u32(36 + dataLength);
    h += "WAVE";
    h += "fmt ";
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    // Bytes per second, then bytes per frame across the channels: 16-bit stereo at 44100 gives
    // 176400 and 4.
    u32(quint32(rate * channels * (bits / 8)));
    u16(quint16(channels * (bits / 8)));
    u16(quint16(bits));
    h += "data";
    u32(dataLength);
    return h;
}

QByteArray samples16(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (const qint16 v : values) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    }
    return out;
}

TEST(WavEncoderTest, WritesTheHeaderAndTheSamples)
{
    // Samples are scaled by 32767 and cut towards zero: 0.5 gives 16383.5, so 16383, and 0.25 at
    // volume 0.5 gives 4095.875, so 4095. Input beyond the range is clamped, so -2.0 comes out as
    // -32767, not -32768.
    const struct {
        const char* name;
        double volume;
        QByteArray input;
        int channels;
        QByteArray samples;
    } cases[] = {
        {"no samples", 1, QByteArray(), 1, QByteArray()},
        {"full scale, halves, clamped beyond ±1", 1, floats({1.0f, -1.0f, 0.5f, -0.5f, 1.5f, -2.0f, 0.0f}), 1,
         samples16({32767, -32767, 16383, -16383, 32767, -32767, 0})},
        {"volume 0.5", 0.5, floats({1.0f, -1.0f, 0.5f, 0.25f}), 1, samples16({16383, -16383, 8191, 4095})},
        {"two channels", 1, floats({0.5f, -0.5f}), 2, samples16({16383, -16383})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavEncoder encoder(c.volume);
        const auto out = encoder.encode(c.input, c.channels);
        // The output must come back rewound, so that a reader starts at the header.
        EXPECT_EQ(out->position(), 0u);
        EXPECT_EQ(out->data(), header(c.channels, 44100, 16, quint32(c.samples.size())) + c.samples);
    }
    EXPECT_EQ(WavEncoder().encode(QByteArray(), 1)->length(), 44u);
}

TEST(WavEncoderTest, ReusesItsOutputBuffer)
{
    WavEncoder encoder;
    // The first encoding is two bytes longer than the second, so a buffer refilled without being
    // shortened would fail the content check below. As both pointers name one object, first shows
    // the second encoding from then on.
    const auto first = encoder.encode(floats({0.5f, 0.5f}), 1);
    const auto second = encoder.encode(floats({1.0f}), 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->data(), header(1, 44100, 16, 2) + samples16({32767}));
}

TEST(RecordingEventTest, ACopyKeepsTypeAndTime)
{
    RecordingEvent event(RecordingEvent::RECORDING, 1250);
    // clone hands back the base event type; the cast succeeds only if the copy is itself a
    // RecordingEvent, which is what carries the time.
    const auto copy = std::dynamic_pointer_cast<RecordingEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "recording");
    EXPECT_EQ(copy->time(), 1250);
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
}

struct MicRecorderTest : uitest::UiTest {
    void SetUp() override
    {
        UiTest::SetUp();
        // The maker reads the microphone member when it is called, not here, so a test can still
        // swap in a null one before the first start.
        tk::Microphone::setMaker([this](int index) {
            indexes << index;
            return microphone;
        });
        recorder->addEventListener(
            MicRecorder::RECORDING, rt::Listener::function([this](const rt::EventPtr& e) {
                log << QStringLiteral("recording %1").arg(std::static_pointer_cast<RecordingEvent>(e)->time());
            }));
        recorder->addEventListener(MicRecorder::COMPLETE, rt::Listener::function([this](const rt::EventPtr&) {
                                       log << QStringLiteral("complete %1").arg(recorder->output()->length());
                                   }));
    }
    void TearDown() override
    {
        // The maker captures this fixture but is held outside it, so it has to be cleared before
        // the fixture is destroyed.
        tk::Microphone::setMaker({});
        UiTest::TearDown();
    }

    rt::TestClock clock;
    tk::FakeMicrophonePtr microphone = rt::make<tk::FakeMicrophone>();
    std::shared_ptr<MicRecorder> recorder = rt::make<MicRecorder>(rt::make<WavEncoder>(1.0));
    QList<int> indexes;
    QStringList log;
};

TEST_F(MicRecorderTest, RecordsBatchesOnTheClockAndEncodesThemAtStop)
{
    // The feed gives two samples every 100 ms. Batches fall at 100 and 200; the status event at
    // 250 restarts the count, so those at 300 and 400 report 50 and 150. Four batches of two
    // 2-byte samples make 16 bytes, a file of 60.
    microphone->feed(100, {0.5f, -0.5f});
    recorder->start();
    EXPECT_EQ(indexes, QList<int>{-1}) << "the default microphone, taken at the first start";
    EXPECT_EQ(microphone->calls(),
              (QStringList{"setSilenceLevel 0 4000", "setGain 100", "setRate 44", "startCapture"}));
    clock.advance(250);
    microphone->reportStatus(tk::Microphone::UNMUTED);
    clock.advance(150);
    recorder->stop();
    log << "stopped";
    EXPECT_EQ(log, (QStringList{"recording 100", "recording 200", "recording 50", "recording 150",
                                "complete " + QString::number(44 + 4 * 2 * 2), "stopped"}))
        << "a status event restarts the count; complete comes before stop returns";
    EXPECT_EQ(recorder->output()->data().mid(44),
              samples16({16383, -16383, 16383, -16383, 16383, -16383, 16383, -16383}));
    EXPECT_EQ(microphone->calls().last(), "stopCapture");
}

TEST_F(MicRecorderTest, ASecondRecordingKeepsNothingOfTheFirst)
{
    recorder->start();
    microphone->push({1.0f, 1.0f, 1.0f});
    recorder->stop();
    const auto first = recorder->output();
    EXPECT_EQ(first->length(), 44u + 6);
    recorder->start();
    recorder->start();
    EXPECT_EQ(indexes, QList<int>{-1}) << "the microphone is kept";
    microphone->push({-1.0f});
    // Cleared after the push, so the list checked below holds only what the status event and stop
    // add. The status event adds nothing, and stop gives 44 + 2 = 46.
    log.clear();
    microphone->reportStatus(tk::Microphone::UNMUTED);
    recorder->stop();
    EXPECT_EQ(recorder->output(), first) << "the encoder's one output buffer, refilled";
    EXPECT_EQ(recorder->output()->data(), header(1, 44100, 16, 2) + samples16({-32767}));
    EXPECT_EQ(log, QStringList{"complete 46"});
    EXPECT_EQ(recorder->toString(), "[MicRecorder gain=100 rate=44 silenceLevel=0 timeOut=4000 microphone:fake]");
}

TEST_F(MicRecorderTest, WithoutAMicrophoneNothingIsRecordedAndStopGivesTheEmptyFile)
{
    rt::LogCapture capture;
    // Nulled before the first start, so the maker has no microphone to give when the recorder
    // asks.
    microphone = nullptr;
    recorder->stop();
    EXPECT_EQ(log, QStringList{"complete 44"}) << "stop before any start";
    recorder->start();
    EXPECT_TRUE(capture.contains("no microphone: nothing is recorded"));
    recorder->stop();
    EXPECT_EQ(recorder->output()->data(), header(1, 44100, 16, 0));
}

} // namespace
