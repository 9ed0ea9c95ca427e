/*
 * Walks the chunks of a RIFF file from the front, keeps the format it meets and returns a Sound at
 * the first data chunk after it. Each chunk's size is compared with the bytes left before its body
 * is read or skipped, so the checks must stay ahead of the reads. Failures leave through refuse(),
 * which fills in the reason if the caller gave a place for it.
 */
#include "tk/media/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace tk {

namespace {

// Assembled byte by byte, so it needs neither alignment nor a little-endian machine; the unsigned
// view keeps bytes from 0x80 up from sign-extending. The caller makes sure four bytes are there.
std::uint32_t u32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
}

std::uint16_t u16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::optional<Sound> refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

} // namespace

std::optional<Sound> WavDecoder::decode(const QByteArray& bytes, QString* error)
{
    constexpr qsizetype HEADER = 12;
    constexpr qsizetype CHUNK_HEADER = 8;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < HEADER || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return refuse(error, QStringLiteral("not a RIFF WAVE file"));
    const std::uint64_t riffSize = u32(data + 4);
    // The RIFF size counts from byte 8, so a 44-byte file holds 36 at most. It covers the "WAVE"
    // tag, hence the minimum of 4.
    if (riffSize < 4 || riffSize > std::uint64_t(size - 8))
        return refuse(error, QStringLiteral("truncated: the RIFF size runs past the end"));
    const qsizetype end = qsizetype(8 + riffSize);

    std::optional<Format> format;
    qsizetype at = HEADER;
    while (at + CHUNK_HEADER <= end) {
        const char* chunk = data + at;
        const std::uint64_t chunkSize = u32(chunk + 4);
        const qsizetype body = at + CHUNK_HEADER;
        // Comparing with the bytes left, instead of adding the size to body, cannot overflow; the
        // loop condition keeps end - body from being negative.
        if (chunkSize > std::uint64_t(end - body))
            return refuse(error,
                          QStringLiteral("truncated: chunk '%1' runs past the end").arg(QString::fromLatin1(chunk, 4)));
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below span the first 16 bytes; a longer chunk is taken and its extra
            // bytes are skipped.
            if (chunkSize < 16)
                return refuse(error, QStringLiteral("format chunk too short"));
            const char* f = data + body;
            const int tag = u16(f);
            Format read{u16(f + 2), int(u32(f + 4)), u16(f + 14)};
            const int blockAlign = u16(f + 12);
            const std::uint32_t byteRate = u32(f + 8);
            if (tag != 1)
                return refuse(error, QStringLiteral("not PCM (format %1)").arg(tag));
            if (read.channels != 1 && read.channels != 2)
                return refuse(error, QStringLiteral("%1 channels").arg(read.channels));
            if (read.bits != 8 && read.bits != 16)
                return refuse(error, QStringLiteral("%1 bits per sample").arg(read.bits));
            if (read.rate != 44100 && read.rate != 22050 && read.rate != 11025)
                return refuse(error, QStringLiteral("%1 Hz").arg(read.rate));
            const int frameBytes = read.channels * read.bits / 8;
            // 16-bit stereo at 44100 Hz must state 4 bytes a block and 176400 bytes a second.
            if (blockAlign != frameBytes || byteRate != std::uint32_t(read.rate) * std::uint32_t(frameBytes))
                return refuse(error, QStringLiteral("inconsistent format chunk"));
            format = read;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                return refuse(error, QStringLiteral("data before the format chunk"));
            const int frameBytes = format->channels * format->bits / 8;
            // With 4-byte frames, a chunk of 1003 bytes keeps 1000. The format checks above keep
            // frameBytes from being zero.
            const qsizetype usable = qsizetype(chunkSize) - qsizetype(chunkSize) % frameBytes;
            return Sound(format->channels, format->rate, format->bits, bytes.mid(body, usable));
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(chunkSize) + qsizetype(chunkSize & 1);
    }
    return refuse(error, format ? QStringLiteral("no data chunk") : QStringLiteral("no format chunk"));
}

} // namespace tk
