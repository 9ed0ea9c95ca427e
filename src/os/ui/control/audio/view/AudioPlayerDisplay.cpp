/*
 * Shows the player bar and drives the audio manager's current player. Commands run from the
 * buttons through play() and pause() to that player, and each sets the bar's own status, which
 * picks the visible button. Times run the other way: init() attaches listeners to the current
 * player, and their handlers update the total time, the current time and the scrub bar. Commands
 * look the player up on each call, but events come only from the player last followed, so init()
 * has to be called again once the manager has another one.
 */
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/UiMediaDisplay.h"
#include "os/ui/control/audio/view/MediaScruBar.h"
#include "os/ui/media/PlayerSupport.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/log/Logger.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/media/MediaEvent.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::control::audio::view {

RT_DEFINE_CLASS(AudioPlayerDisplay, "os.ui.control.audio.view::AudioPlayerDisplay", b)
{
    b.base<tk::Group>()
        .property("source", &AudioPlayerDisplay::source, &AudioPlayerDisplay::setSource)
        .property("metadata", &AudioPlayerDisplay::metadata, &AudioPlayerDisplay::setMetadata)
        .property("playStatus", &AudioPlayerDisplay::playStatus, &AudioPlayerDisplay::setPlayStatus)
        .property("totalTime", &AudioPlayerDisplay::totalTime, &AudioPlayerDisplay::setTotalTime)
        .property("currentTime", &AudioPlayerDisplay::currentTime, &AudioPlayerDisplay::setCurrentTime)
        .property("live", &AudioPlayerDisplay::live, &AudioPlayerDisplay::setLive)
        .property("showSourceLabel", &AudioPlayerDisplay::showSourceLabel, &AudioPlayerDisplay::setShowSourceLabel)
        .property("showMenu", &AudioPlayerDisplay::showMenu, &AudioPlayerDisplay::setShowMenu)
        .property("progrmaTitleDisplay", &AudioPlayerDisplay::progrmaTitleDisplay)
        .property("playBtn", &AudioPlayerDisplay::playBtn)
        .property("pauseBtn", &AudioPlayerDisplay::pauseBtn)
        .property("scrubBar", &AudioPlayerDisplay::scrubBar)
        .method("init", &AudioPlayerDisplay::init)
        .method("pause", &AudioPlayerDisplay::pause)
        .method("stop", &AudioPlayerDisplay::stop);
}

namespace {
constexpr char16_t PLAY_GLYPH = 0xF04B;
constexpr char16_t PAUSE_GLYPH = 0xF04C;
constexpr std::uint32_t GLYPH_COLOR = 0x3399FF;

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("AudioPlayerDisplay"));
    return logger;
}

std::shared_ptr<LinkButton> glyphButton(const QString& id, char16_t glyph)
{
    auto button = rt::make<LinkButton>();
    button->setId(id);
    button->setStyle(QStringLiteral("icon"), rt::Value(rt::PlainObject::create({{"text", QString(QChar(glyph))},
                                                                                {"fontFamily", tk::Fonts::ICON_FAMILY},
                                                                                {"fontSize", 18},
                                                                                {"color", GLYPH_COLOR}})));
    return button;
}
} // namespace

AudioPlayerDisplay::AudioPlayerDisplay() = default;

AudioPlayerDisplay::~AudioPlayerDisplay()
{
    // The audio manager can keep the player alive after this display is gone, so the listeners
    // must come off here.
    follow(nullptr);
}

void AudioPlayerDisplay::setSource(const rt::Value& source)
{
    // No commit is asked for, because the commit does not show the source; it is read when play()
    // runs. Metadata and status do ask for one, since the title and the buttons depend on them.
    assign(m_source, source, QStringLiteral("source"), {}, tk::Equality::Strict);
}

void AudioPlayerDisplay::setMetadata(const rt::Value& metadata)
{
    assign(m_metadata, metadata, QStringLiteral("metadata"), tk::Invalidation::Properties, tk::Equality::Strict);
}

void AudioPlayerDisplay::setPlayStatus(const QString& status)
{
    assign(m_playStatus, status, QStringLiteral("playStatus"), tk::Invalidation::Properties);
}

void AudioPlayerDisplay::setTotalTime(double seconds)
{
    assign(m_totalTime, seconds, QStringLiteral("totalTime"));
}

void AudioPlayerDisplay::setCurrentTime(double seconds)
{
    assign(m_currentTime, seconds, QStringLiteral("currentTime"));
}

void AudioPlayerDisplay::setLive(const QString& live)
{
    assign(m_live, live, QStringLiteral("live"));
}

void AudioPlayerDisplay::setShowSourceLabel(bool show)
{
    assign(m_showSourceLabel, show, QStringLiteral("showSourceLabel"));
}

void AudioPlayerDisplay::setShowMenu(bool show)
{
    assign(m_showMenu, show, QStringLiteral("showMenu"));
}

void AudioPlayerDisplay::createChildren()
{
    tk::Group::createChildren();
    auto column = rt::make<tk::VerticalLayout>();
    column->setVerticalAlign(QStringLiteral("middle"));
    column->setGap(2);
    setLayout(column);
    m_title = rt::make<tk::Label>();
    m_title->setId(QStringLiteral("progrmaTitleDisplay"));
    m_title->setPercentWidth(100);
    addElement(m_title);
    auto row = rt::make<tk::Group>();
    row->setPercentWidth(100);
    auto rowLayout = rt::make<tk::HorizontalLayout>();
    rowLayout->setVerticalAlign(QStringLiteral("middle"));
    rowLayout->setGap(4);
    row->setLayout(rowLayout);
    m_playBtn = glyphButton(QStringLiteral("playBtn"), PLAY_GLYPH);
    m_playBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &AudioPlayerDisplay::playClicked));
    row->addElement(m_playBtn);
    m_pauseBtn = glyphButton(QStringLiteral("pauseBtn"), PAUSE_GLYPH);
    m_pauseBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &AudioPlayerDisplay::pauseClicked));
    row->addElement(m_pauseBtn);
    m_scrubBar = rt::make<MediaScruBar>();
    m_scrubBar->setId(QStringLiteral("scrubBar"));
    m_scrubBar->setPercentWidth(100);
    // The total time may have been set before the bar existed.
    m_scrubBar->setMaximum(m_totalTime);
    m_scrubBar->addEventListener(tk::MediaScrubBar::THUMB_DRAG, rt::Listener(this, &AudioPlayerDisplay::thumbDragged));
    m_scrubBar->addEventListener(tk::MediaScrubBar::THUMB_RELEASE,
                                 rt::Listener(this, &AudioPlayerDisplay::thumbReleased));
    row->addElement(m_scrubBar);
    addElement(row);
    // Commits do nothing until the title exists, so metadata or a status set earlier is shown by
    // this one.
    invalidateProperties();
}

void AudioPlayerDisplay::commitProperties()
{
    tk::Group::commitProperties();
    if (!m_title)
        return;
    rt::Value title = rt::Value::null();
    if (!m_metadata.isNullish()) {
        title = m_metadata.get(QStringLiteral("programName"));
        // The label is a fallback for a missing or null programme name only; an empty name is kept
        // and shows a blank title.
        if (title.isNullish())
            title = m_metadata.get(QStringLiteral("label"));
    }
    m_title->setText(title.isNullish() ? QString() : title.toString());
    // Exactly one of the two buttons is visible and in the layout. Every status other than
    // PLAYING, so paused as well as stopped, shows the play button.
    const bool playing = m_playStatus == PLAYING;
    m_playBtn->setVisible(!playing);
    m_playBtn->setIncludeInLayout(!playing);
    m_pauseBtn->setVisible(playing);
    m_pauseBtn->setIncludeInLayout(playing);
}

media::IMediaPlayerPtr AudioPlayerDisplay::player() const
{
    return AudioManager::getInstance()->mediaPlayer();
}

void AudioPlayerDisplay::init()
{
    const media::IMediaPlayerPtr current = player();
    // With the same player as before nothing happens, so repeated calls add no second set of
    // listeners and keep the time origin.
    if (!current || current == m_followed.lock())
        return;
    // Another player: its times start elsewhere, so the origin is taken again.
    const bool moved = !m_followed.expired();
    follow(current);
    if (moved)
        m_i = 0;
}

// Moves the listeners from the player followed so far to the given one; null only detaches. The
// same list serves both directions, so what was added is also what is removed. The player is held
// weakly: the display does not keep it alive, and one that is already gone needs no detaching.
void AudioPlayerDisplay::follow(const media::IMediaPlayerPtr& player)
{
    const auto listeners = {
        std::pair{tk::MediaEvent::DURATION_CHANGE, rt::Listener(this, &AudioPlayerDisplay::durationChanged)},
        std::pair{tk::MediaEvent::CURRENT_TIME_CHANGE, rt::Listener(this, &AudioPlayerDisplay::currentTimeChanged)},
        std::pair{tk::MediaEvent::MEDIA_PLAYER_STATE_CHANGE, rt::Listener(this, &AudioPlayerDisplay::stateChanged)}};
    if (const auto old = m_followed.lock())
        media::PlayerSupport::listen(*old, false, listeners);
    m_followed.reset();
    if (!player)
        return;
    media::PlayerSupport::listen(*player, true, listeners);
    m_followed = player;
}

void AudioPlayerDisplay::play(const rt::Value& source, const rt::Value& metadata)
{
    // A null, unset or empty source means going on with the one stored before, and then the time
    // origin stays too. Any other source restarts the count, even if it equals the old one.
    if (!source.isNullish() && !(source.isString() && source.toString().isEmpty())) {
        setSource(source);
        // A new source starts its own time line.
        m_i = 0;
    }
    if (!metadata.isNullish())
        setMetadata(metadata);
    // The player gets the stored source but the metadata exactly as passed in. With null metadata
    // the title here stays, because m_metadata is not touched.
    if (const auto current = player())
        current->play(m_source, metadata);
    // The status is set by the command itself and does not wait for the player, so it changes even
    // when there is no current player.
    setStatus(PLAYING);
}

void AudioPlayerDisplay::pause()
{
    if (const auto current = player())
        current->pause();
    setStatus(PAUSED);
}

void AudioPlayerDisplay::stop()
{
    if (const auto current = player())
        current->pause();
    setStatus(UNINITIALIZED);
}

void AudioPlayerDisplay::setStatus(const QString& status)
{
    // The property is written before the event, so a listener reads the new status. The event goes
    // out even when the status is the same as before.
    setPlayStatus(status);
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(MEDIA_PLAYER_STATE_CHANGE, rt::Value(status)));
}

void AudioPlayerDisplay::durationChanged(const rt::EventPtr& event)
{
    const double time = std::static_pointer_cast<tk::MediaEvent>(event)->time();
    // A duration that is not a number or is 0 is passed over, which keeps the last usable total.
    if (!std::isnan(time) && time != 0)
        setTotalTime(time);
    log().info(QStringLiteral("DURATION_CHANGE: {0}"), time);
}

void AudioPlayerDisplay::currentTimeChanged(const rt::EventPtr& event)
{
    const double time = std::static_pointer_cast<tk::MediaEvent>(event)->time();
    // Times are counted from the first one reported after m_i was set to 0. Reports of 100, 101
    // and 103 set m_startNum to 100 and give current times of 0, 1 and 3.
    if (m_i == 0)
        m_startNum = time;
    else
        m_endNum = time - m_startNum;
    if (m_i == 0)
        m_endNum = 0;
    ++m_i;
    setCurrentTime(m_endNum);
    log().info(QStringLiteral("CURRENT_TIME_CHANGE: {0}"), time);
    // During a drag the current time goes on changing, but the bar is left alone, or each report
    // would pull the thumb away from the pointer.
    if (!m_seeking)
        refreshScrubBar();
}

void AudioPlayerDisplay::refreshScrubBar()
{
    if (!m_scrubBar)
        return;
    m_scrubBar->setMaximum(m_totalTime);
    m_scrubBar->setMinimum(0);
    // The value is set after both bounds, so it meets the new range and not the one left from an
    // earlier source.
    m_scrubBar->setValue(m_currentTime);
    // The loaded range is worked out only when `live` is the text "0"; with any other value, an
    // empty one included, it stays as it is.
    if (m_live != QStringLiteral("0"))
        return;
    // The loaded range is known only through the video display's player.
    const auto wrapper = std::dynamic_pointer_cast<UiMediaDisplay>(player());
    const auto display = wrapper ? wrapper->mediaPlayer() : nullptr;
    const tk::MediaPlayerPtr inner = display ? display->mediaPlayer() : nullptr;
    if (!inner)
        return;
    double end = 0;
    // A player that cannot load counts as fully loaded. Otherwise the end is the loaded share of
    // the duration: all bytes loaded gives the whole duration, none gives 0. A total of 0 bytes is
    // left out to avoid dividing by it, and the end stays 0.
    if (!inner->canLoad())
        end = inner->duration();
    else if (inner->bytesTotal() != 0)
        end = inner->bytesLoaded() / inner->bytesTotal() * inner->duration();
    m_scrubBar->setLoadedRangeEnd(end);
    log().info(QStringLiteral("scrubBar.loadedRangeEn:{0}"), end);
}

void AudioPlayerDisplay::stateChanged(const rt::EventPtr& event)
{
    // Only the uninitialized state empties the bar. The status and m_totalTime are not changed, so
    // the next time report gives the bar its maximum back through refreshScrubBar().
    if (!m_scrubBar || std::static_pointer_cast<tk::MediaEvent>(event)->state() != UNINITIALIZED)
        return;
    m_scrubBar->setMinimum(0);
    m_scrubBar->setMaximum(0);
    m_scrubBar->setLoadedRangeEnd(0);
    m_scrubBar->setValue(0);
}

void AudioPlayerDisplay::thumbDragged(const rt::EventPtr& /*event*/)
{
    // From here until the release, time reports no longer move the bar.
    m_seeking = true;
}

void AudioPlayerDisplay::thumbReleased(const rt::EventPtr& /*event*/)
{
    // A release without a drag before it does not seek.
    if (!m_seeking)
        return;
    const double value = m_scrubBar->value();
    if (const auto current = player())
        current->seek(value);
    // Cleared only after the seek, so that time reports raised while it runs cannot move the bar.
    m_seeking = false;
    // Shows the chosen position at once, without waiting for the player's next report.
    setCurrentTime(value);
}

void AudioPlayerDisplay::playClicked(const rt::EventPtr& /*event*/)
{
    // Called without a source, so the stored one is played again and the time origin is kept.
    play();
}

void AudioPlayerDisplay::pauseClicked(const rt::EventPtr& /*event*/)
{
    pause();
}

} // namespace os::ui::control::audio::view
