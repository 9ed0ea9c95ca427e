#pragma once

#include "rt/events/EventDispatcher.h"

#include <functional>

namespace tk {

// A sound input of the device. While capturing it dispatches batches of
// samples (SampleDataEvent "sampleData": 32-bit floats, mono) and reports
// changes of its state as rt::StatusEvent "status" (e.g. "Microphone.Unmuted"
// once the device delivers). Settings take effect from the next capture:
// `gain` 0 to 100, `rate` in kHz (44 for 44.1 kHz; also 22, 11, 8, 5), and a
// silence level 0 to 100 with a time-out in milliseconds: once the sound
// has stayed below the level that long, batches pause until it rises again
// (level 0: never).
//
// getMicrophone() gives the device's microphones through an installed
// maker (app/main.cpp: QtMicrophone::install); without one there is none.
class Microphone : public rt::EventDispatcher {
    RT_OBJECT
public:
    using Maker = std::function<std::shared_ptr<Microphone>(int index)>;

    static inline const QString UNMUTED = QStringLiteral("Microphone.Unmuted");
    static inline const QString MUTED = QStringLiteral("Microphone.Muted");

    Microphone();
    ~Microphone() override;

    // The microphone of that index (-1: the default one); null when there is none.
    static std::shared_ptr<Microphone> getMicrophone(int index = -1);
    // An empty maker: no microphone.
    static void setMaker(Maker maker);

    double gain() const { return m_gain; }
    virtual void setGain(double gain) { m_gain = gain; }
    int rate() const { return m_rate; }
    virtual void setRate(int kHz) { m_rate = kHz; }
    double silenceLevel() const { return m_silenceLevel; }
    int silenceTimeout() const { return m_silenceTimeout; }
    virtual void setSilenceLevel(double level, int timeout);
    virtual QString name() const { return {}; }

    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;

    // Samples per second for a rate in kHz.
    static int sampleRateOf(int kHz);

private:
    double m_gain = 50;
    int m_rate = 8;
    double m_silenceLevel = 10;
    int m_silenceTimeout = 2000;
};

using MicrophonePtr = std::shared_ptr<Microphone>;

} // namespace tk
