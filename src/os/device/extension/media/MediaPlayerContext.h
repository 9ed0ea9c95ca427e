#pragma once

#include "os/device/extension/NativeExtensionContext.h"

namespace os::device::extension::media {

// The remote control of a native media player shown over the app (bare
// extension id, type "media"), reached through its shared instance. Each
// operation is one native call; a truth value reads an answer of another
// type (or none) as false, an integer or a number as 0. The player's
// "loadStateChange" and "playbackFinish" events reach two hooks of the
// context (which do nothing here) from its construction on, and every
// other listener as data events with the native data. `url` and
// `loadState` are offered for callers; nothing here fills them.
class MediaPlayerContext : public NativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString MEDIA = QStringLiteral("media");
    static inline const QString LOAD_STATE_CHANGE = QStringLiteral("loadStateChange");
    static inline const QString PLAYBACK_FINISH = QStringLiteral("playbackFinish");

    MediaPlayerContext();

    // The shared instance, made on first use.
    static std::shared_ptr<MediaPlayerContext> instance();

    QString url() const { return m_url; }
    // The bindable `url` (the operation setUrl is the native call).
    void setBoundUrl(const QString& url);
    QString loadState() const { return m_loadState; }
    void setLoadState(const QString& state);

    bool setUrl(const QString& address);
    bool isSeekable();
    bool isPlaying();
    // With an address, "setUrl" with it first (its answer unused), then "play".
    bool play(const QString& address = QString());
    bool pause();
    bool stop();
    bool show();
    bool hide();
    int getState();
    double getDuration();
    double getBufferPercentage();
    double getPlaybackTime();
    bool setPlaybackTime(double time);
    double getInitialPlaybackTime();
    bool setInitialPlaybackTime(double time);
    double getEndPlaybackTime();
    bool setEndPlaybackTime(double time);

protected:
    virtual void loadStateChangeHandler(const rt::EventPtr& event);
    virtual void playbackFinishHandler(const rt::EventPtr& event);

private:
    QString m_url;
    QString m_loadState;
};

} // namespace os::device::extension::media
