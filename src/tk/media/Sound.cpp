/*
 * Measures a PCM clip in whole frames and converts it to the 16-bit output format. Length and
 * conversion both rest on frameCount(), so a trailing part frame counts nowhere, and a
 * default-made clip has zero length and empty output.
 */
#include "tk/media/Sound.h"

#include <cstdint>
#include <cstring>

namespace tk {

Sound::Sound(int channels, int sampleRate, int bitsPerSample, QByteArray data)
    : m_channels(channels), m_sampleRate(sampleRate), m_bitsPerSample(bitsPerSample), m_data(std::move(data))
{
}

int Sound::frameCount() const
{
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame; a default clip gives 0, which must not
    // become a divisor.
    const int frameBytes = m_channels * m_bitsPerSample / 8;
    return frameBytes > 0 ? static_cast<int>(m_data.size() / frameBytes) : 0;
}

double Sound::length() const
{
    return m_sampleRate > 0 ? frameCount() * 1000.0 / m_sampleRate : 0;
}

QByteArray Sound::toOutputPcm() const
{
    const int frames = frameCount();
    // Repeating frames only reaches OUTPUT_RATE from rates that divide it evenly: 32000 leaves
    // 12100, so such a clip gives an empty result.
    if (frames == 0 || m_sampleRate <= 0 || OUTPUT_RATE % m_sampleRate != 0)
        return {};
    const int repeat = OUTPUT_RATE / m_sampleRate;
    if (repeat == 1 && m_bitsPerSample == 16)
        return m_data.left(qsizetype(frames) * m_channels * 2);

    QByteArray out(qsizetype(frames) * repeat * m_channels * 2, Qt::Uninitialized);
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    const auto* source = reinterpret_cast<const unsigned char*>(m_data.constData());
    const int inFrameBytes = m_channels * m_bitsPerSample / 8;
    for (int frame = 0; frame < frames; ++frame) {
        const unsigned char* in = source + qsizetype(frame) * inFrameBytes;
        unsigned char converted[4];
        for (int channel = 0; channel < m_channels; ++channel) {
            std::int16_t sample;
            // Unsigned 8-bit samples have their middle at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            if (m_bitsPerSample == 8)
                sample = static_cast<std::int16_t>((in[channel] - 128) * 256);
            else
                sample = static_cast<std::int16_t>(in[channel * 2] | (in[channel * 2 + 1] << 8));
            converted[channel * 2] = static_cast<unsigned char>(sample & 0xFF);
            converted[channel * 2 + 1] = static_cast<unsigned char>((sample >> 8) & 0xFF);
        }
        for (int copy = 0; copy < repeat; ++copy) {
            std::memcpy(target, converted, std::size_t(m_channels) * 2);
            target += m_channels * 2;
        }
    }
    return out;
}

} // namespace tk
