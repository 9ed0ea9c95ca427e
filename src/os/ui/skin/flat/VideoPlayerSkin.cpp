/*
 * Builds a video player's picture and control strip once, then switches the same objects between a
 * windowed and a full-screen look. The state name drives the switch: its suffix tells which look
 * applies, and stateChanged passes the answer to showFullScreen, which changes styles, anchors,
 * gradient colours and the two frame rectangles in place. m_fullScreen remembers the look last
 * applied, so moving between playback states of one look leaves the tree alone. State changes may
 * come before the children exist; createChildren therefore ends by applying the look of the
 * current state.
 */
#include "os/ui/skin/flat/VideoPlayerSkin.h"

#include "os/ui/media/VideoDisplay.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VideoPlayer.h"
#include "tk/controls/VolumeBar.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/FullScreenButtonFullScreenSkin.h"
#include "tk/skins/MediaScrubBarFullScreenSkin.h"
#include "tk/skins/PlayPauseButtonFullScreenSkin.h"
#include "tk/skins/VolumeBarFullScreenSkin.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <limits>

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(VideoPlayerSkin, "os.ui.skin.flat::VideoPlayerSkin", b)
{
    b.base<tk::Skin>();
}

namespace {
// Also sets the picture's bottom inset and the highlight's height, so these follow when it
// changes.
constexpr double STRIP_HEIGHT = 24;
// The constructor builds state names with this suffix and isFullScreenState tests for it, so both
// have to use the same text.
const QString FULL_SCREEN_SUFFIX = QStringLiteral("AndFullScreen");
const QString CHROME_COLOR = QStringLiteral("chromeColor");

struct Stop {
    std::uint32_t color;
    double alpha;
};
// The strip's gradient: windowed, then in full screen.
constexpr Stop WINDOWED_STOPS[4] = {{0xFFFFFF, 1}, {0xDCDCDC, 1}, {0xFFFFFF, 0}, {0xFFFFFF, 0}};
// Both tables follow the order of m_stops: the first two entries colour the strip, the last two
// its highlight.
constexpr Stop FULL_SCREEN_STOPS[4] = {{0x585858, 0.55}, {0x1E1E1E, 0.55}, {0xFFFFFF, 0.12}, {0xFFFFFF, 0.09}};
constexpr Stop WINDOWED_BORDER = {0xCCCCCC, 1};
constexpr Stop FULL_SCREEN_BORDER = {0x222222, 0.66};
// The picture's edges while windowed: inside the frame, above the strip.
constexpr double WINDOWED_DISPLAY[4] = {1, 1, 1, STRIP_HEIGHT + 1}; // left, top, right, bottom

// Pins all four edges, so the element resizes with its parent; the arguments are distances from
// the parent's edges, not coordinates.
void span(tk::UIComponent& element, double left = 0, double top = 0, double right = 0, double bottom = 0)
{
    element.setLeft(left);
    element.setTop(top);
    element.setRight(right);
    element.setBottom(bottom);
}

std::shared_ptr<tk::Label> timeLabel(const QString& id)
{
    auto label = rt::make<tk::Label>();
    label->setId(id);
    // Keeps a time on one line when the controls get narrow.
    label->setMaxDisplayedLines(1);
    label->setStyle(QStringLiteral("fontSize"), rt::Value(11));
    return label;
}
} // namespace

VideoPlayerSkin::VideoPlayerSkin()
{
    // Each row yields two states: "ready" ends up in groups "readyStates" and "normalStates",
    // "readyAndFullScreen" in "readyStates" and "fullScreenStates". The states carry no overrides,
    // because stateChanged makes the visual changes in code.
    const std::pair<const char*, QStringList> playback[] = {
        {"uninitialized", {QStringLiteral("uninitializedStates")}},
        {"loading", {QStringLiteral("loadingStates")}},
        {"ready", {QStringLiteral("readyStates")}},
        {"playing", {QStringLiteral("playingStates")}},
        {"paused", {QStringLiteral("pausedStates")}},
        {"buffering", {QStringLiteral("bufferingStates")}},
        {"playbackError", {QStringLiteral("playbackErrorStates")}},
        {"disabled", {QStringLiteral("disabledStates")}},
    };
    std::vector<tk::StatePtr> states;
    for (const auto& [name, groups] : playback)
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name), std::vector<tk::IOverridePtr>{},
                                             QStringList(groups) << QStringLiteral("normalStates")));
    for (const auto& [name, groups] : playback)
        states.push_back(rt::make<tk::State>(QString::fromLatin1(name) + FULL_SCREEN_SUFFIX,
                                             std::vector<tk::IOverridePtr>{},
                                             QStringList(groups) << QStringLiteral("fullScreenStates")));
    setStates(std::move(states));
    setUseChromeColor(true);
    // These names match the ids given in createChildren; renaming a part means changing both.
    setColorizeExclusions({QStringLiteral("videoDisplay"), QStringLiteral("playPauseButton"),
                           QStringLiteral("scrubBar"), QStringLiteral("currentTimeDisplay"),
                           QStringLiteral("timeDivider"), QStringLiteral("durationDisplay"),
                           QStringLiteral("volumeBar")});
}

VideoPlayerSkin::~VideoPlayerSkin() = default;

bool VideoPlayerSkin::isFullScreenState(const QString& state)
{
    return state.endsWith(FULL_SCREEN_SUFFIX);
}

void VideoPlayerSkin::createChildren()
{
    tk::Skin::createChildren();
    m_clippedGroup = rt::make<tk::Group>();
    m_clippedGroup->setId(QStringLiteral("clippedGroup"));
    // Cuts off whatever reaches past the player's bounds.
    m_clippedGroup->setClipAndEnableScrolling(true);
    span(*m_clippedGroup);

    m_videoDisplay = rt::make<media::VideoDisplay>();
    m_videoDisplay->setId(QStringLiteral("videoDisplay"));

    m_playerGroup = rt::make<tk::Group>();
    span(*m_playerGroup);
    m_controlsContainer = rt::make<tk::Group>();
    m_controlsContainer->setLeft(0);
    m_controlsContainer->setRight(0);
    m_controlsContainer->setBottom(0);
    m_controlsContainer->setHeight(STRIP_HEIGHT);

    m_stripGroup = rt::make<tk::Group>();
    span(*m_stripGroup);
    m_strip = rt::make<tk::Rect>();
    span(*m_strip);
    auto gradient = rt::make<tk::LinearGradient>();
    gradient->setRotation(90);
    // The ratios come out as 0, 1/3, 2/3 and 1. showFullScreen later replaces colours and alphas
    // but leaves the ratios alone.
    for (std::size_t i = 0; i < m_stops.size(); ++i)
        m_stops[i] = rt::make<tk::GradientEntry>(WINDOWED_STOPS[i].color, i / 3.0, WINDOWED_STOPS[i].alpha);
    // Stops 1 and 2 shade the strip; 3 and 4 are its highlight.
    gradient->setEntries({m_stops[0], m_stops[1]});
    m_strip->setFill(gradient);
    // Kept in a member so that showFullScreen can recolour the border without building a new
    // stroke.
    m_borderStroke = rt::make<tk::SolidColorStroke>(WINDOWED_BORDER.color, 1, WINDOWED_BORDER.alpha);
    m_strip->setStroke(m_borderStroke);
    auto highlight = rt::make<tk::Rect>();
    // Inset by 1 to stay within the border, and ending 12 above the bottom: in a strip 24 high the
    // highlight is 24 - 1 - 12 = 11 high.
    span(*highlight, 1, 1, 1, STRIP_HEIGHT / 2);
    auto shine = rt::make<tk::LinearGradient>();
    shine->setRotation(90);
    shine->setEntries({m_stops[2], m_stops[3]});
    highlight->setFill(shine);
    m_stripGroup->addElement(m_strip);
    m_stripGroup->addElement(highlight);

    m_playerControls = rt::make<tk::HGroup>();
    m_playerControls->setId(QStringLiteral("playerControls"));
    span(*m_playerControls, 4, 0, 4, 0);
    m_playerControls->setGap(4);
    m_playerControls->setVerticalAlign(QStringLiteral("middle"));
    // Matters once the full-screen maximum width applies: the row is then narrower than its
    // margins allow and should sit in the middle.
    m_playerControls->setHorizontalCenter(0);
    m_playPauseButton = rt::make<tk::ToggleButton>();
    m_playPauseButton->setId(QStringLiteral("playPauseButton"));
    m_playPauseButton->setWidth(28);
    m_playPauseButton->setHeight(20);
    m_scrubBar = rt::make<tk::MediaScrubBar>();
    m_scrubBar->setId(QStringLiteral("scrubBar"));
    // The scrub bar takes the width that the other controls leave over.
    m_scrubBar->setPercentWidth(100);
    m_currentTimeDisplay = timeLabel(QStringLiteral("currentTimeDisplay"));
    m_timeDivider = timeLabel(QStringLiteral("timeDivider"));
    m_durationDisplay = timeLabel(QStringLiteral("durationDisplay"));
    m_volumeBar = rt::make<tk::VolumeBar>();
    m_volumeBar->setId(QStringLiteral("volumeBar"));
    m_volumeBar->setWidth(40);
    m_stretchButton = rt::make<tk::Button>();
    m_stretchButton->setId(QStringLiteral("stretchButton"));
    m_stretchButton->setWidth(28);
    m_stretchButton->setHeight(20);
    // The order of this list is the order of the controls from left to right.
    for (const tk::UIComponentPtr& control :
         std::initializer_list<tk::UIComponentPtr>{m_playPauseButton, m_scrubBar, m_currentTimeDisplay, m_timeDivider,
                                                   m_durationDisplay, m_volumeBar, m_stretchButton})
        m_playerControls->addElement(control);

    // The strip goes in first so that it is drawn behind the controls.
    m_controlsContainer->addElement(m_stripGroup);
    m_controlsContainer->addElement(m_playerControls);
    m_playerGroup->addElement(m_controlsContainer);
    // The picture goes in before the player group, since in full screen it fills the same area and
    // would otherwise cover the controls.
    m_clippedGroup->addElement(m_videoDisplay);
    m_clippedGroup->addElement(m_playerGroup);
    addElement(m_clippedGroup);

    // The windowed look's two rectangles: a frame round the player and a
    // line over the strip.
    m_playerFrame = rt::make<tk::Rect>();
    span(*m_playerFrame);
    m_playerFrame->setStroke(rt::make<tk::SolidColorStroke>(0xCCCCCC, 1));
    // The frame covers the whole player and lies above the controls, so it must let the mouse
    // through to them.
    m_playerFrame->setMouseEnabled(false);
    m_stripFrame = rt::make<tk::Rect>();
    m_stripFrame->setLeft(0);
    m_stripFrame->setRight(0);
    m_stripFrame->setTop(0);
    m_stripFrame->setHeight(1);
    m_stripFrame->setFill(rt::make<tk::SolidColor>(0xFFFFFF, 0.8));

    m_stretchButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &VideoPlayerSkin::stretchClicked));
    for (const tk::UIComponentPtr& raised :
         std::initializer_list<tk::UIComponentPtr>{m_playPauseButton, m_volumeBar, m_stretchButton}) {
        raised->addEventListener(tk::FocusEvent::FOCUS_IN, rt::Listener(this, &VideoPlayerSkin::focusIn));
        raised->addEventListener(tk::FocusEvent::FOCUS_OUT, rt::Listener(this, &VideoPlayerSkin::focusOut));
    }
    // Set to the opposite of the real look, so that the equality check in showFullScreen doesn't
    // skip this first call. In state "ready" the member becomes true and the call passes false,
    // which applies the windowed look.
    m_fullScreen = !isFullScreenState(currentState());
    showFullScreen(isFullScreenState(currentState()));
}

// Needs the four controls to exist, which the check on m_clippedGroup in showFullScreen ensures.
void VideoPlayerSkin::skinControls(bool fullScreen)
{
    const QString skinClass = QStringLiteral("skinClass");
    m_playPauseButton->setStyle(skinClass, fullScreen ? tk::PlayPauseButtonFullScreenSkin::staticClass().value()
                                                      : tk::PlayPauseButtonSkin::staticClass().value());
    m_scrubBar->setStyle(skinClass, fullScreen ? tk::MediaScrubBarFullScreenSkin::staticClass().value()
                                               : tk::MediaScrubBarSkin::staticClass().value());
    m_volumeBar->setStyle(skinClass, fullScreen ? tk::VolumeBarFullScreenSkin::staticClass().value()
                                                : tk::VolumeBarSkin::staticClass().value());
    m_stretchButton->setStyle(skinClass, fullScreen ? tk::FullScreenButtonFullScreenSkin::staticClass().value()
                                                    : tk::FullScreenButtonSkin::staticClass().value());
}

void VideoPlayerSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    // Testing the prefix catches "disabledAndFullScreen" as well as "disabled".
    setAlpha(newState.startsWith(QStringLiteral("disabled")) ? 0.5 : 1);
    showFullScreen(isFullScreenState(newState));
}

void VideoPlayerSkin::showFullScreen(bool fullScreen)
{
    // Before createChildren there is nothing to change, and m_fullScreen must stay untouched then.
    // An unchanged look returns here too, so the rectangles aren't added twice.
    if (!m_clippedGroup || fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    // Windowed: the rectangles over the controls and over the strip.
    if (fullScreen) {
        // When the first look applied is full screen, neither rectangle has been added yet, hence
        // the parent checks.
        if (m_playerFrame->parent())
            m_playerGroup->removeElement(m_playerFrame);
        if (m_stripFrame->parent())
            m_stripGroup->removeElement(m_stripFrame);
    } else {
        // The index is looked up rather than fixed: with the container at 0 the frame goes in at
        // 1, directly above it.
        m_playerGroup->addElementAt(m_playerFrame, m_playerGroup->getElementIndex(m_controlsContainer) + 1);
        // Lands between the strip and its highlight: the strip stays at 0, the line takes 1 and
        // the highlight moves to 2.
        m_stripGroup->addElementAt(m_stripFrame, m_stripGroup->getElementIndex(m_strip) + 1);
    }

    // Full screen sets the colour on the skin itself; clearing it on return lets the value from
    // the surrounding styles apply again, which setting a fixed colour would hide.
    if (fullScreen)
        setStyle(CHROME_COLOR, rt::Value(DEFAULT_CHROME_COLOR));
    else
        clearStyle(CHROME_COLOR);
    // Windowed in a 400 by 300 player, the picture is 398 wide and 300 - 1 - 25 = 274 high.
    if (fullScreen)
        span(*m_videoDisplay);
    else
        span(*m_videoDisplay, WINDOWED_DISPLAY[0], WINDOWED_DISPLAY[1], WINDOWED_DISPLAY[2], WINDOWED_DISPLAY[3]);
    skinControls(fullScreen);
    m_controlsContainer->setBottom(fullScreen ? FULL_SCREEN_CONTROLS_BOTTOM : 0);
    // Infinity lifts the cap that full screen left behind.
    m_playerControls->setMaxWidth(fullScreen ? FULL_SCREEN_CONTROLS_MAX_WIDTH
                                             : std::numeric_limits<double>::infinity());
    // The gradients hold these same entry objects, so changing them here recolours both the strip
    // and its highlight.
    const Stop* stops = fullScreen ? FULL_SCREEN_STOPS : WINDOWED_STOPS;
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        m_stops[i]->setColor(stops[i].color);
        m_stops[i]->setAlpha(stops[i].alpha);
    }
    const Stop& border = fullScreen ? FULL_SCREEN_BORDER : WINDOWED_BORDER;
    m_borderStroke->setColor(border.color);
    m_borderStroke->setAlpha(border.alpha);
    // Clearing the colour, rather than setting a dark one, hands the windowed labels back to their
    // usual styling.
    for (const auto& label : {m_currentTimeDisplay, m_timeDivider, m_durationDisplay}) {
        if (fullScreen)
            label->setStyle(QStringLiteral("color"), rt::Value(0xFFFFFF));
        else
            label->clearStyle(QStringLiteral("color"));
    }
}

void VideoPlayerSkin::stretchClicked(const rt::EventPtr& /*event*/)
{
    // Without a video player as host a click does nothing. A scale mode other than "stretch" turns
    // into "stretch", and later clicks alternate with "letterbox".
    auto* player = dynamic_cast<tk::VideoPlayer*>(hostComponent());
    if (!player)
        return;
    player->setScaleMode(player->scaleMode() == QStringLiteral("stretch") ? QStringLiteral("letterbox")
                                                                          : QStringLiteral("stretch"));
}

// Gives null for a null event or a target that isn't a component, and the focus handlers then do
// nothing.
tk::UIComponent* VideoPlayerSkin::raisedTarget(const rt::EventPtr& event) const
{
    return event ? dynamic_cast<tk::UIComponent*>(event->target().get()) : nullptr;
}

void VideoPlayerSkin::focusIn(const rt::EventPtr& event)
{
    // Depth changes the drawing order without moving the control in its group, so its place in the
    // row stays the same.
    if (tk::UIComponent* target = raisedTarget(event))
        target->setDepth(1);
}

void VideoPlayerSkin::focusOut(const rt::EventPtr& event)
{
    // Back to the siblings' depth; otherwise a control that once had focus would stay on top of
    // the next one.
    if (tk::UIComponent* target = raisedTarget(event))
        target->setDepth(0);
}

} // namespace os::ui::skin::flat
