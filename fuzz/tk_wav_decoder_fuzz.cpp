// WAV bytes come from the file server (voice clips): decoding any bytes
// never reads outside them, and a sound it accepts has a format the clip
// player takes and samples that fit the bytes given; converting it for the
// output gives whole 16-bit frames at 44100 Hz.

#include "tk/media/WavDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<tk::Sound> sound = tk::WavDecoder::decode(bytes);
    if (!sound)
        return 0;
    const int rate = sound->sampleRate();
    if ((sound->channels() != 1 && sound->channels() != 2) ||
        (sound->bitsPerSample() != 8 && sound->bitsPerSample() != 16) ||
        (rate != 44100 && rate != 22050 && rate != 11025) || sound->data().size() > bytes.size())
        std::abort();
    const QByteArray out = sound->toOutputPcm();
    if (out.size() != qsizetype(sound->frameCount()) * (44100 / rate) * sound->channels() * 2)
        std::abort();
    return 0;
}
