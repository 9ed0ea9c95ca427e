#pragma once

#include <QByteArray>

namespace tk {

// A decoded PCM clip: its format and its sample frames as the file holds
// them (8-bit samples unsigned, 16-bit signed little-endian, channels
// interleaved).
class Sound {
public:
    static constexpr int OUTPUT_RATE = 44100;

    Sound() = default;
    Sound(int channels, int sampleRate, int bitsPerSample, QByteArray data);

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }
    const QByteArray& data() const { return m_data; }
    int frameCount() const;
    // Milliseconds.
    double length() const;

    // The clip as played: 16-bit signed samples at OUTPUT_RATE, the
    // channels kept; lower rates repeat each frame (22050 twice, 11025 four times).
    QByteArray toOutputPcm() const;

private:
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    QByteArray m_data;
};

} // namespace tk
