#pragma once

#include <QImage>
#include <QUrl>

#include <memory>

namespace tk {

// The playback engine under one media player: it loads one address at a
// time and reports back through its client, on the event loop, after the
// call that caused the report. States are the player's seven words
// ("uninitialized", "loading", "ready", "playing", "paused", "buffering",
// "playbackError"); times are in seconds.
//
// The player owns its engine and is its client; the engine holds the
// client by a plain pointer that the player clears before it goes.
class IMediaEngine {
public:
    class Client {
    public:
        virtual ~Client() = default;
        virtual void engineState(const QString& state) = 0;
        virtual void engineTime(double seconds) = 0;
        virtual void engineDuration(double seconds) = 0;
        virtual void engineBytes(double loaded, double total) = 0;
        virtual void engineSeekable(bool seekable) = 0;
        virtual void engineFrame(const QImage& frame) = 0;
        // Playback failed: the player logs the reason and reports "playbackError".
        virtual void engineError(const QString& reason) = 0;
    };

    virtual ~IMediaEngine() = default;

    virtual void setClient(Client* client) = 0;
    // Starts loading the address (replacing what was loaded); pictures are
    // reported for video only.
    virtual void load(const QUrl& url, bool video) = 0;
    // Lets go of the loaded media.
    virtual void unload() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(double seconds) = 0;
};

using IMediaEnginePtr = std::shared_ptr<IMediaEngine>;

} // namespace tk
