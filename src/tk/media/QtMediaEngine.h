#pragma once

#include "rt/loop/Guarded.h"
#include "tk/media/IMediaEngine.h"

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace tk {

// The real engine: Qt Multimedia's player with an audio output on the
// default device and, for video, a sink whose pictures go to the client.
// Without an output device every load ends in "playbackError" (the reason
// is logged by the player). Qt's buffer progress (0..1) is reported as
// bytes out of 100.
class QtMediaEngine : public IMediaEngine {
public:
    QtMediaEngine();
    ~QtMediaEngine() override;

    // Media players are made on this engine from now on.
    static void install();
    // Whether Qt lists an audio output device.
    static bool hasOutputDevice();

    void setClient(Client* client) override { m_client = client; }
    void load(const QUrl& url, bool video) override;
    void unload() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;

private:
    void report();
    void reportTo(Client& client);
    // Qt's signals are entry points of the loop: what the client's listeners raise stops here.
    template <class F>
    void notify(F&& f)
    {
        rt::runGuarded("media engine", [&] {
            if (m_client)
                f(*m_client);
        });
    }
    void failLater(const QString& reason);

    Client* m_client = nullptr;
    std::unique_ptr<QObject> m_context;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QVideoSink* m_sink = nullptr;
    bool m_failed = false;
    bool m_loaded = false;
};

} // namespace tk
