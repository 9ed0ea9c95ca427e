#pragma once

#include "os/ui/media/IMediaPlayer.h"
#include "tk/containers/Group.h"

namespace tk {
class Label;
}

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::control::audio::view {

class MediaScruBar;

// The audio player bar: the title of what plays (`progrmaTitleDisplay`,
// the metadata's `programName`, else its `label`), then a row with the play
// and pause buttons (play shown unless "playing", pause while "playing")
// and the scrub bar. The bar owns no player: play(), pause(), stop() and
// seeking go to the player AudioManager holds at that moment, and init()
// follows that player's "durationChange", "currentTimeChange" and
// "mediaPlayerStateChange".
//
// Times: `totalTime` (3600 until a duration other than NaN or 0 comes) is
// the scrub range; `currentTime` counts from the bar's time origin, the time
// of the first time event after it was made, after a play() given a source,
// or after init() moved to another player. While the thumb is dragged time
// events still count but leave the scrub bar where the finger holds it; the
// release seeks once. The player's "uninitialized" empties the scrub bar
// until the next time event.
//
// Only play(), pause() and stop() raise "mediaPlayerStateChange" (an
// ActionEvent with the new status); `playStatus` written from outside (the
// application controller mirrors its playing flag into it) raises only its
// "propertyChange". `source`, `metadata`, `playStatus`, `totalTime`,
// `currentTime`, `live`, `showSourceLabel` and `showMenu` announce
// "propertyChange"; the two layout flags show nothing.
//
// The bar keeps its children; it sees its player weakly, listening to one
// player at a time.
class AudioPlayerDisplay : public tk::Group {
    RT_OBJECT
public:
    static inline const QString UNINITIALIZED = QStringLiteral("uninitialized");
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PAUSED = QStringLiteral("paused");
    static inline const QString MEDIA_PLAYER_STATE_CHANGE = QStringLiteral("mediaPlayerStateChange");
    static constexpr double DEFAULT_TOTAL_TIME = 3600;

    AudioPlayerDisplay();
    ~AudioPlayerDisplay() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const rt::Value& metadata() const { return m_metadata; }
    void setMetadata(const rt::Value& metadata);
    const QString& playStatus() const { return m_playStatus; }
    void setPlayStatus(const QString& status);
    double totalTime() const { return m_totalTime; }
    void setTotalTime(double seconds);
    double currentTime() const { return m_currentTime; }
    void setCurrentTime(double seconds);
    const QString& live() const { return m_live; }
    void setLive(const QString& live);
    bool showSourceLabel() const { return m_showSourceLabel; }
    void setShowSourceLabel(bool show);
    bool showMenu() const { return m_showMenu; }
    void setShowMenu(bool show);

    const std::shared_ptr<tk::Label>& progrmaTitleDisplay() const { return m_title; }
    const std::shared_ptr<LinkButton>& playBtn() const { return m_playBtn; }
    const std::shared_ptr<LinkButton>& pauseBtn() const { return m_pauseBtn; }
    const std::shared_ptr<MediaScruBar>& scrubBar() const { return m_scrubBar; }
    bool seeking() const { return m_seeking; }

    // Follows the player AudioManager holds now (nothing without one).
    void init();
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null());
    void pause();
    // Pauses the player (it is not stopped), status "uninitialized".
    void stop();

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    media::IMediaPlayerPtr player() const;
    void follow(const media::IMediaPlayerPtr& player);
    void setStatus(const QString& status);
    void refreshScrubBar();
    void durationChanged(const rt::EventPtr& event);
    void currentTimeChanged(const rt::EventPtr& event);
    void stateChanged(const rt::EventPtr& event);
    void thumbDragged(const rt::EventPtr& event);
    void thumbReleased(const rt::EventPtr& event);
    void playClicked(const rt::EventPtr& event);
    void pauseClicked(const rt::EventPtr& event);

    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_playStatus = UNINITIALIZED;
    double m_totalTime = DEFAULT_TOTAL_TIME;
    double m_currentTime = 0;
    QString m_live = QStringLiteral("0");
    bool m_showSourceLabel = false;
    bool m_showMenu = false;

    bool m_seeking = false;
    int m_i = 0;
    double m_startNum = 0;
    double m_endNum = 0;
    std::weak_ptr<media::IMediaPlayer> m_followed;

    std::shared_ptr<tk::Label> m_title;
    std::shared_ptr<LinkButton> m_playBtn;
    std::shared_ptr<LinkButton> m_pauseBtn;
    std::shared_ptr<MediaScruBar> m_scrubBar;
};

using AudioPlayerDisplayPtr = std::shared_ptr<AudioPlayerDisplay>;

} // namespace os::ui::control::audio::view
