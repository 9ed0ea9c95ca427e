/*
 * Joins the parts of a video skin to the player inside the video display. Clicks and scrubbing go
 * from the controls to the display; the player's state and time events come back and refresh the
 * button, scrub bar, labels and skin state. Source and volume are also kept here, so that parts
 * added later can be given them. Parts are looked up by name at each use and may be absent, and
 * each listener added with a part is taken off when that part goes.
 */
#include "tk/controls/VideoPlayer.h"

#include "rt/core/Class.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VolumeBar.h"
#include "tk/events/MouseEvent.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/VideoDisplay.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(VideoPlayer, "tk.controls::VideoPlayer", b)
{
    b.base<SkinnableComponent>()
        .property("source", &VideoPlayer::source, &VideoPlayer::setSource)
        .property("scaleMode", &VideoPlayer::scaleMode, &VideoPlayer::setScaleMode)
        .property("fullScreen", &VideoPlayer::fullScreen, &VideoPlayer::setFullScreen)
        .property("volume", &VideoPlayer::volume, &VideoPlayer::setVolume)
        .property("mediaPlayerState", &VideoPlayer::mediaPlayerState);
}

VideoPlayer::VideoPlayer()
{
    declareSkinPart(QStringLiteral("videoDisplay"), true);
    for (const char* name : {"playPauseButton", "scrubBar", "currentTimeDisplay", "timeDivider", "durationDisplay",
                             "volumeBar", "fullScreenButton", "playerControls"})
        declareSkinPart(QString::fromLatin1(name));
}

VideoPlayer::~VideoPlayer() = default;

std::shared_ptr<VideoDisplay> VideoPlayer::videoDisplay() const
{
    return partAs<VideoDisplay>(QStringLiteral("videoDisplay"));
}

void VideoPlayer::setSource(const rt::Value& source)
{
    // Setting a strictly equal source again stops here and never reaches the display.
    if (m_source.strictEquals(source))
        return;
    // Kept even while there is no display: partAdded() hands it over once a skin brings one.
    m_source = source;
    if (const auto display = videoDisplay())
        display->setSource(source);
}

void VideoPlayer::setScaleMode(const QString& mode)
{
    if (m_scaleMode == mode)
        return;
    m_scaleMode = mode;
    invalidateDisplayList();
}

void VideoPlayer::setFullScreen(bool fullScreen)
{
    if (m_fullScreen == fullScreen)
        return;
    m_fullScreen = fullScreen;
    invalidateSkinState();
}

void VideoPlayer::setVolume(double volume)
{
    if (m_volume == volume)
        return;
    // Remembered apart from the bar, so a volume bar added later starts at this value.
    m_volume = volume;
    if (const auto bar = partAs<VolumeBar>(QStringLiteral("volumeBar")))
        bar->setValue(volume);
}

QString VideoPlayer::mediaPlayerState() const
{
    // Without a display there is no player to ask, and the uninitialized state stands in, so the
    // skin state still has a base name.
    const auto display = videoDisplay();
    return display ? display->videoPlayer()->state() : MediaPlayer::UNINITIALIZED;
}

QString VideoPlayer::getCurrentSkinState() const
{
    // Disabled replaces the player's state but not the full-screen suffix: a disabled player in
    // full screen gives "disabledAndFullScreen".
    const QString base = enabled() ? mediaPlayerState() : QStringLiteral("disabled");
    return m_fullScreen ? base + QStringLiteral("AndFullScreen") : base;
}

void VideoPlayer::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == QStringLiteral("videoDisplay")) {
        const auto display = std::static_pointer_cast<VideoDisplay>(instance);
        const auto& player = display->videoPlayer();
        player->addEventListener(MediaEvent::MEDIA_PLAYER_STATE_CHANGE,
                                 rt::Listener(this, &VideoPlayer::playerStateChanged));
        player->addEventListener(MediaEvent::CURRENT_TIME_CHANGE, rt::Listener(this, &VideoPlayer::timeChanged));
        player->addEventListener(MediaEvent::DURATION_CHANGE, rt::Listener(this, &VideoPlayer::timeChanged));
        // An undefined source is not passed on, so it cannot replace one the display already has.
        if (!m_source.isUndefined())
            display->setSource(m_source);
        // The skin state is named after the player's state, which can be read only now that the
        // display is here.
        invalidateSkinState();
    } else if (partName == QStringLiteral("playPauseButton")) {
        // The button need not be a ToggleButton to work: the click is heard on any display object,
        // and only showPlaying() looks for a toggle.
        std::static_pointer_cast<DisplayObject>(instance)->addEventListener(
            MouseEvent::CLICK, rt::Listener(this, &VideoPlayer::playPauseClicked));
        showPlaying();
    } else if (partName == QStringLiteral("fullScreenButton")) {
        std::static_pointer_cast<DisplayObject>(instance)->addEventListener(
            MouseEvent::CLICK, rt::Listener(this, &VideoPlayer::fullScreenClicked));
    } else if (partName == QStringLiteral("scrubBar")) {
        std::static_pointer_cast<DisplayObject>(instance)->addEventListener(
            MediaScrubBar::THUMB_RELEASE, rt::Listener(this, &VideoPlayer::scrubReleased));
    } else if (partName == QStringLiteral("volumeBar")) {
        const auto bar = std::static_pointer_cast<VolumeBar>(instance);
        // Set before the listener is added, so a "change" raised by this call does not come back
        // through volumeChanged().
        bar->setValue(m_volume);
        bar->addEventListener(rt::Event::CHANGE, rt::Listener(this, &VideoPlayer::volumeChanged));
    }
    if (partName == QStringLiteral("timeDivider"))
        std::static_pointer_cast<Label>(instance)->setText(QStringLiteral("/"));
    // Run after each part, whichever it is, because the labels, scrub bar and display may arrive
    // in any order. It does nothing until the display is there.
    showTimes();
}

void VideoPlayer::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // Mirrors partAdded(): a listener is removed by building it again from the same object and
    // method. A listener added there needs its partner here, or a part the skin has dropped would
    // go on calling this player.
    if (partName == QStringLiteral("videoDisplay")) {
        const auto& player = std::static_pointer_cast<VideoDisplay>(instance)->videoPlayer();
        player->removeEventListener(MediaEvent::MEDIA_PLAYER_STATE_CHANGE,
                                    rt::Listener(this, &VideoPlayer::playerStateChanged));
        player->removeEventListener(MediaEvent::CURRENT_TIME_CHANGE, rt::Listener(this, &VideoPlayer::timeChanged));
        player->removeEventListener(MediaEvent::DURATION_CHANGE, rt::Listener(this, &VideoPlayer::timeChanged));
    } else if (partName == QStringLiteral("playPauseButton")) {
        std::static_pointer_cast<DisplayObject>(instance)->removeEventListener(
            MouseEvent::CLICK, rt::Listener(this, &VideoPlayer::playPauseClicked));
    } else if (partName == QStringLiteral("fullScreenButton")) {
        std::static_pointer_cast<DisplayObject>(instance)->removeEventListener(
            MouseEvent::CLICK, rt::Listener(this, &VideoPlayer::fullScreenClicked));
    } else if (partName == QStringLiteral("scrubBar")) {
        std::static_pointer_cast<DisplayObject>(instance)->removeEventListener(
            MediaScrubBar::THUMB_RELEASE, rt::Listener(this, &VideoPlayer::scrubReleased));
    } else if (partName == QStringLiteral("volumeBar")) {
        std::static_pointer_cast<VolumeBar>(instance)->removeEventListener(
            rt::Event::CHANGE, rt::Listener(this, &VideoPlayer::volumeChanged));
    }
    SkinnableComponent::partRemoved(partName, instance);
}

void VideoPlayer::playerStateChanged(const rt::EventPtr& /*event*/)
{
    // Both are needed: the state is part of the skin state's name, and the button's down state is
    // set separately.
    invalidateSkinState();
    showPlaying();
}

void VideoPlayer::showPlaying()
{
    // A toggle stays down while the video plays, whoever started it.
    if (const auto toggle = partAs<ToggleButton>(QStringLiteral("playPauseButton"))) {
        const auto display = videoDisplay();
        // Setting `selected` from here raises no "change"; without a display the toggle comes up.
        toggle->setSelected(display && display->playing());
    }
}

void VideoPlayer::timeChanged(const rt::EventPtr& /*event*/)
{
    showTimes();
}

void VideoPlayer::showTimes()
{
    const auto display = videoDisplay();
    // With no display, the labels and scrub bar keep what they last showed.
    if (!display)
        return;
    const auto& player = display->videoPlayer();
    if (const auto bar = partAs<MediaScrubBar>(QStringLiteral("scrubBar"))) {
        // The maximum goes first, so the time is set against the current duration and not the one
        // before it.
        bar->setMaximum(player->duration());
        // During a drag the thumb belongs to the user: the playing time must not pull it back
        // before scrubReleased() reads it. The time label below still follows the player.
        if (!bar->dragging())
            bar->setValue(player->currentTime());
    }
    if (const auto label = partAs<Label>(QStringLiteral("currentTimeDisplay")))
        label->setText(MediaScrubBar::formatTime(player->currentTime()));
    if (const auto label = partAs<Label>(QStringLiteral("durationDisplay")))
        label->setText(MediaScrubBar::formatTime(player->duration()));
}

void VideoPlayer::playPauseClicked(const std::shared_ptr<MouseEvent>& /*event*/)
{
    if (const auto display = videoDisplay())
        display->playing() ? display->pause() : display->play();
    // The button is set from what the display reports and not from the click, so it does not claim
    // to play when nothing does.
    showPlaying();
}

void VideoPlayer::fullScreenClicked(const std::shared_ptr<MouseEvent>& /*event*/)
{
    // Going through the setter also renews the skin state, which carries the full-screen suffix.
    setFullScreen(!m_fullScreen);
}

void VideoPlayer::scrubReleased(const rt::EventPtr& /*event*/)
{
    const auto display = videoDisplay();
    const auto bar = partAs<MediaScrubBar>(QStringLiteral("scrubBar"));
    // Seeking happens once, at the value where the thumb was let go, not at each step of the drag.
    if (display && bar)
        display->seek(bar->value());
}

void VideoPlayer::volumeChanged(const rt::EventPtr& /*event*/)
{
    // Stored directly, not through setVolume(), which would set the bar to the value it has just
    // given.
    if (const auto bar = partAs<VolumeBar>(QStringLiteral("volumeBar")))
        m_volume = bar->value();
}

} // namespace tk
