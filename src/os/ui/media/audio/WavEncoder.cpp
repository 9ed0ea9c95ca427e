/*
 * Turns float samples into 16-bit little-endian PCM behind a WAV header. The samples are converted
 * into a scratch buffer first, as the header needs their total length, and then both parts are
 * written to the output. Both buffers are members used again by each call, so the next encode()
 * overwrites what the last one returned.
 */
#include "os/ui/media/audio/WavEncoder.h"

#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace os::ui::media::audio {

RT_DEFINE_CLASS(WavEncoder, "os.ui.media.audio::WavEncoder", b)
{
    b.implements<IAudioEncoder>().property("volume", &WavEncoder::volume);
}

WavEncoder::WavEncoder(double volume) : m_volume(volume), m_output(rt::ByteArray::create()) {}
WavEncoder::~WavEncoder() = default;

std::shared_ptr<rt::ByteArray> WavEncoder::encode(const QByteArray& samples, int channels, int bits, int rate)
{
    // Bytes short of a whole float at the end are dropped: 10 bytes give 2 samples.
    const qsizetype count = samples.size() / qsizetype(sizeof(float));
    m_converted.resize(count * 2);
    const double scale = 32767 * m_volume;
    const char* in = samples.constData();
    char* out = m_converted.data();
    for (qsizetype i = 0; i < count; ++i) {
        float f;
        // Copied out because the byte array need not be aligned for floats.
        std::memcpy(&f, in + i * sizeof(float), sizeof(float));
        // At volume 1 a sample of 0.5 gives 16383.5, cut to 16383; one of 1.5 is held at 32767
        // below.
        const double scaled = std::trunc(double(f) * scale);
        // NaN counts as silence.
        const double held = std::isnan(scaled) ? 0.0 : std::clamp(scaled, -32767.0, 32767.0);
        qToLittleEndian(static_cast<qint16>(held), out + i * 2);
    }

    char header[HEADER_SIZE];
    const auto dataLength = static_cast<quint32>(m_converted.size());
    const int blockAlign = channels * (bits / 8);
    std::memcpy(header, "RIFF", 4);
    // The size counts what follows this field, 36 header bytes and the data: 100 samples give 236.
    qToLittleEndian<quint32>(36 + dataLength, header + 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, header + 16);
    qToLittleEndian<quint16>(1, header + 20);
    qToLittleEndian<quint16>(quint16(channels), header + 22);
    qToLittleEndian<quint32>(quint32(rate), header + 24);
    qToLittleEndian<quint32>(quint32(rate * blockAlign), header + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), header + 32);
    qToLittleEndian<quint16>(quint16(bits), header + 34);
    std::memcpy(header + 36, "data", 4);
    qToLittleEndian<quint32>(dataLength, header + 40);

    // Emptied first, so that a shorter recording keeps no tail of a longer one.
    m_output->setLength(0);
    m_output->setPosition(0);
    m_output->writeRawBytes(header, HEADER_SIZE);
    m_output->writeRawBytes(m_converted.constData(), m_converted.size());
    // Rewound so that a reader begins at the header.
    m_output->setPosition(0);
    return m_output;
}

} // namespace os::ui::media::audio
