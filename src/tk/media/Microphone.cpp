/*
 * Holds the settings that device microphones share and hands out microphones through one
 * replaceable maker. Captures happen in subclasses, which read the settings when they start.
 */
#include "tk/media/Microphone.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(Microphone, "tk.media::Microphone", b)
{
    // The class is abstract, so its record has no factory.
    b.base<rt::EventDispatcher>()
        .noFactory()
        .property("gain", &Microphone::gain, &Microphone::setGain)
        .property("rate", &Microphone::rate, &Microphone::setRate)
        .property("silenceLevel", &Microphone::silenceLevel)
        .property("silenceTimeout", &Microphone::silenceTimeout)
        .property("name", &Microphone::name);
}

namespace {
Microphone::Maker& maker()
{
    // Being local, the maker is built on first use and is ready however early setMaker() runs.
    static Microphone::Maker current;
    return current;
}
} // namespace

Microphone::Microphone() = default;
Microphone::~Microphone() = default;

MicrophonePtr Microphone::getMicrophone(int index)
{
    const auto& make = maker();
    return make ? make(index) : nullptr;
}

void Microphone::setMaker(Maker make)
{
    maker() = std::move(make);
}

void Microphone::setSilenceLevel(double level, int timeout)
{
    m_silenceLevel = level;
    m_silenceTimeout = timeout;
}

int Microphone::sampleRateOf(int kHz)
{
    switch (kHz) {
    case 44:
        return 44100;
    case 22:
        return 22050;
    case 11:
        return 11025;
    case 5:
        return 5512;
    default:
        // The cases above are rates whose short names are rounded; others are multiplied, so 8
        // gives 8000. Zero and negative values fall back to 8000.
        return kHz > 0 ? kHz * 1000 : 8000;
    }
}

} // namespace tk
