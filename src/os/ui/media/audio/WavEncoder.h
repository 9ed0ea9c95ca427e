#pragma once

#include "os/ui/media/audio/IAudioEncoder.h"

namespace os::ui::media::audio {

// PCM WAV: each float times 32767 × volume, its fraction dropped, written
// as a 16-bit little-endian sample (clamped to ±32767 first, so that a
// float beyond ±1 or a volume over 1 cannot wrap round), behind the 44-byte
// RIFF/WAVE header for the channels, bits and rate given. Samples are
// always written with 16 bits; two channels must come interleaved.
//
// The encoder keeps two buffers for its life, the converted samples and
// the output; encode() answers the output, positioned at its start, which
// the next call empties and fills again.
class WavEncoder : public rt::Object, public IAudioEncoder {
    RT_OBJECT
public:
    static constexpr int HEADER_SIZE = 44;

    explicit WavEncoder(double volume = 1.0);
    ~WavEncoder() override;

    double volume() const { return m_volume; }

    std::shared_ptr<rt::ByteArray> encode(const QByteArray& samples, int channels = 2, int bits = 16,
                                          int rate = 44100) override;

private:
    double m_volume;
    QByteArray m_converted;
    std::shared_ptr<rt::ByteArray> m_output;
};

using WavEncoderPtr = std::shared_ptr<WavEncoder>;

} // namespace os::ui::media::audio
