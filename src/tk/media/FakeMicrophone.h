#pragma once

#include "tk/media/Microphone.h"

#include <QStringList>

#include <vector>

namespace tk {

// A microphone for tests: it records the settings it is given and the
// capture calls ("setSilenceLevel 0 4000", "setGain 100", "setRate 44",
// "startCapture", "stopCapture"), and while capturing pushes batches that a
// test hands it, at once (push) or on the clock (feed: one batch every
// `intervalMs`, on rt::Loop's timers, so a test clock drives it).
class FakeMicrophone : public Microphone {
    RT_OBJECT
public:
    FakeMicrophone();
    ~FakeMicrophone() override;

    void setGain(double gain) override;
    void setRate(int kHz) override;
    void setSilenceLevel(double level, int timeout) override;
    QString name() const override { return QStringLiteral("fake"); }
    void startCapture() override;
    void stopCapture() override;

    // --- Test side
    const QStringList& calls() const { return m_calls; }
    bool capturing() const { return m_capturing; }
    // A batch now (only while capturing).
    void push(const std::vector<float>& samples);
    // A batch every `intervalMs` while capturing.
    void feed(int intervalMs, std::vector<float> batch);
    void reportStatus(const QString& code);

private:
    void scheduleFeed();

    QStringList m_calls;
    bool m_capturing = false;
    int m_interval = 0;
    std::vector<float> m_batch;
    std::uint64_t m_feedHandle = 0;
};

using FakeMicrophonePtr = std::shared_ptr<FakeMicrophone>;

} // namespace tk
