#pragma once

#include "tk/skins/Skin.h"

#include <array>

namespace tk {
class Button;
class GradientEntry;
class Group;
class HGroup;
class Label;
class MediaScrubBar;
class Rect;
class SolidColorStroke;
class ToggleButton;
class VolumeBar;
} // namespace tk

namespace os::ui::media {
class VideoDisplay;
}

namespace os::ui::skin::flat {

// The flat theme's video player: the picture ("videoDisplay") above a strip
// of controls ("playerControls": "playPauseButton", "scrubBar", the
// current time, divider and duration labels, "volumeBar" and a stretch
// button that switches the player between "stretch" and "letterbox"), all
// in "clippedGroup". Sixteen states: the eight playback states, each also
// "…AndFullScreen". Windowed, two rectangles frame the picture and the
// strip; in full screen they go, the picture fills the player, the controls
// float 150 above its bottom at most 755 wide on a dark translucent strip
// with white time labels, and the skin is drawn untinted. The disabled
// states are half transparent. A focused control is drawn above its
// neighbours. The skin is tinted by its "chromeColor", the picture and the
// controls excepted. The play/pause toggle, the scrub bar, the volume bar
// and the stretch button wear the toolkit's media control skins, in full
// screen their full-screen variants.
class VideoPlayerSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double FULL_SCREEN_CONTROLS_BOTTOM = 150;
    static constexpr double FULL_SCREEN_CONTROLS_MAX_WIDTH = 755;

    VideoPlayerSkin();
    ~VideoPlayerSkin() override;

    const std::shared_ptr<media::VideoDisplay>& videoDisplay() const { return m_videoDisplay; }
    const std::shared_ptr<tk::ToggleButton>& playPauseButton() const { return m_playPauseButton; }
    const std::shared_ptr<tk::MediaScrubBar>& scrubBar() const { return m_scrubBar; }
    const std::shared_ptr<tk::Label>& currentTimeDisplay() const { return m_currentTimeDisplay; }
    const std::shared_ptr<tk::Label>& timeDivider() const { return m_timeDivider; }
    const std::shared_ptr<tk::Label>& durationDisplay() const { return m_durationDisplay; }
    const std::shared_ptr<tk::VolumeBar>& volumeBar() const { return m_volumeBar; }
    const std::shared_ptr<tk::HGroup>& playerControls() const { return m_playerControls; }
    const std::shared_ptr<tk::Group>& clippedGroup() const { return m_clippedGroup; }
    const std::shared_ptr<tk::Button>& stretchButton() const { return m_stretchButton; }
    // The group anchored to the bottom of the player group, holding the strip and the controls.
    const std::shared_ptr<tk::Group>& controlsContainer() const { return m_controlsContainer; }
    // The two rectangles of the windowed look (on the display list only then).
    const std::shared_ptr<tk::Rect>& playerFrame() const { return m_playerFrame; }
    const std::shared_ptr<tk::Rect>& stripFrame() const { return m_stripFrame; }
    const std::array<std::shared_ptr<tk::GradientEntry>, 4>& gradientStops() const { return m_stops; }
    const std::shared_ptr<tk::SolidColorStroke>& borderStroke() const { return m_borderStroke; }

    static bool isFullScreenState(const QString& state);

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void showFullScreen(bool fullScreen);
    // The media controls' own skins: the toolkit's, or their full-screen variants.
    void skinControls(bool fullScreen);
    void stretchClicked(const rt::EventPtr& event);
    void focusIn(const rt::EventPtr& event);
    void focusOut(const rt::EventPtr& event);
    tk::UIComponent* raisedTarget(const rt::EventPtr& event) const;

    std::shared_ptr<tk::Group> m_clippedGroup;
    std::shared_ptr<media::VideoDisplay> m_videoDisplay;
    std::shared_ptr<tk::Group> m_playerGroup;
    std::shared_ptr<tk::Group> m_controlsContainer;
    std::shared_ptr<tk::Group> m_stripGroup;
    std::shared_ptr<tk::Rect> m_strip;
    std::shared_ptr<tk::Rect> m_playerFrame;
    std::shared_ptr<tk::Rect> m_stripFrame;
    std::array<std::shared_ptr<tk::GradientEntry>, 4> m_stops;
    std::shared_ptr<tk::SolidColorStroke> m_borderStroke;
    std::shared_ptr<tk::HGroup> m_playerControls;
    std::shared_ptr<tk::ToggleButton> m_playPauseButton;
    std::shared_ptr<tk::MediaScrubBar> m_scrubBar;
    std::shared_ptr<tk::Label> m_currentTimeDisplay;
    std::shared_ptr<tk::Label> m_timeDivider;
    std::shared_ptr<tk::Label> m_durationDisplay;
    std::shared_ptr<tk::VolumeBar> m_volumeBar;
    std::shared_ptr<tk::Button> m_stretchButton;
    bool m_fullScreen = false;
};

} // namespace os::ui::skin::flat
