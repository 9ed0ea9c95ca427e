#pragma once

#include "tk/skins/SkinnableComponent.h"

namespace tk {

class MediaScrubBar;
class MouseEvent;
class VideoDisplay;

// A video with its controls. The skin's parts: "videoDisplay" (required, a
// VideoDisplay that plays `source`), "playPauseButton" (a click plays or
// pauses; a ToggleButton stays selected while the video plays), "scrubBar"
// (a MediaScrubBar: shows the position, a release of its thumb seeks),
// "currentTimeDisplay", "timeDivider" and "durationDisplay" (labels),
// "volumeBar" (a VolumeBar: `volume`), "fullScreenButton" (a click switches
// `fullScreen`) and "playerControls".
//
// `scaleMode` ("letterbox", "stretch", ...) says how the picture fills the
// display; the skin may switch it. The skin state is the display's player
// state ("uninitialized", "loading", "ready", "playing", "paused",
// "buffering", "playbackError"), "disabled" while not enabled, each with
// "AndFullScreen" appended while `fullScreen`.
class VideoPlayer : public SkinnableComponent {
    RT_OBJECT
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const QString& scaleMode() const { return m_scaleMode; }
    void setScaleMode(const QString& mode);
    bool fullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);
    double volume() const { return m_volume; }
    void setVolume(double volume);
    // The display's player state ("uninitialized" without a display).
    QString mediaPlayerState() const;

    std::shared_ptr<VideoDisplay> videoDisplay() const;

    QString getCurrentSkinState() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void playerStateChanged(const rt::EventPtr& event);
    void timeChanged(const rt::EventPtr& event);
    void playPauseClicked(const std::shared_ptr<MouseEvent>& event);
    void fullScreenClicked(const std::shared_ptr<MouseEvent>& event);
    void scrubReleased(const rt::EventPtr& event);
    void volumeChanged(const rt::EventPtr& event);
    void showTimes();
    void showPlaying();

    rt::Value m_source;
    QString m_scaleMode = QStringLiteral("letterbox");
    bool m_fullScreen = false;
    double m_volume = 1;
};

using VideoPlayerPtr = std::shared_ptr<VideoPlayer>;

} // namespace tk
