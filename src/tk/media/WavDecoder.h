#pragma once

#include "tk/media/Sound.h"

#include <QString>

#include <optional>

namespace tk {

// Reads PCM WAV bytes (outside input: downloaded clips). It takes a RIFF
// "WAVE" file with a "fmt " chunk before its "data" chunk, format 1 (PCM),
// 1 or 2 channels, 8 or 16 bits, at 44100, 22050 or 11025 Hz, and refuses
// everything else. Every size it reads is checked against the bytes
// there are: a chunk, or the RIFF size, that runs past the end refuses the
// file; other chunks are skipped; a trailing part frame is dropped.
class WavDecoder {
public:
    WavDecoder() = delete;

    // The sound, or nothing with the reason in `error`.
    static std::optional<Sound> decode(const QByteArray& bytes, QString* error = nullptr);
};

} // namespace tk
