#pragma once

// WAV files built field by field for the decoder's and the clip player's tests.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace wavtest {

inline void put32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void put16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

struct Wav {
    int format = 1;
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    QByteArray samples;
    // Overrides the data chunk's size field (-1: the real size).
    qint64 dataSize = -1;
    // A chunk put between "fmt " and "data".
    QByteArray extraChunk;

    QByteArray bytes() const
    {
        QByteArray body("WAVE");
        body += "fmt ";
        put32(body, 16);
        put16(body, std::uint16_t(format));
        put16(body, std::uint16_t(channels));
        put32(body, std::uint32_t(rate));
        const int block = channels * bits / 8;
        put32(body, std::uint32_t(rate * block));
        put16(body, std::uint16_t(block));
        put16(body, std::uint16_t(bits));
        body += extraChunk;
        body += "data";
        put32(body, dataSize < 0 ? std::uint32_t(samples.size()) : std::uint32_t(dataSize));
        body += samples;
        QByteArray out("RIFF");
        put32(out, std::uint32_t(body.size()));
        return out + body;
    }
};

// `frames` frames of a rising 16-bit ramp (or 8-bit bytes).
inline QByteArray ramp(int frames, int channels, int bits)
{
    QByteArray out;
    for (int i = 0; i < frames * channels; ++i) {
        if (bits == 8)
            out.append(char(i & 0xFF));
        else
            put16(out, std::uint16_t(i * 7));
    }
    return out;
}

} // namespace wavtest
