/*
 * Builds a full-size view from two stacked children, a translucent rectangle and a video player,
 * and closes itself on a click. The constructor does all the wiring; later only the source
 * changes, and the setter hands it on to the player. Closing is left to the surface's view
 * manager, which receives this view as a value.
 */
#include "os/ui/collaboration/view/VideoDisplayView.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/skin/flat/VideoPlayerSkin.h"
#include "rt/core/Class.h"
#include "tk/controls/VideoPlayer.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace os::ui::collaboration::view {

RT_DEFINE_CLASS(VideoDisplayView, "os.ui.collaboration.view::VideoDisplayView", b)
{
    b.base<tk::Group>()
        .property("source", &VideoDisplayView::source, &VideoDisplayView::setSource)
        .property("backdrop", &VideoDisplayView::backdrop)
        .property("videoPlayer", &VideoDisplayView::videoPlayer);
}

namespace {
constexpr std::uint32_t BACKDROP_COLOR = 0x000000;
constexpr double BACKDROP_ALPHA = 0.85;
} // namespace

VideoDisplayView::VideoDisplayView() : m_backdrop(rt::make<tk::Rect>()), m_videoPlayer(rt::make<tk::VideoPlayer>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_backdrop->setPercentWidth(100);
    m_backdrop->setPercentHeight(100);
    m_backdrop->setFill(rt::make<tk::SolidColor>(BACKDROP_COLOR, BACKDROP_ALPHA));
    // Added before the player, so it is drawn beneath it.
    addElement(m_backdrop);
    m_videoPlayer->setId(QStringLiteral("videoPlayer"));
    m_videoPlayer->setStyle(QStringLiteral("skinClass"), skin::flat::VideoPlayerSkin::staticClass().value());
    m_videoPlayer->setPercentWidth(100);
    m_videoPlayer->setPercentHeight(100);
    addElement(m_videoPlayer);
    // In the capture phase: the player's buttons cannot keep the tap from us.
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &VideoDisplayView::tapped), true);
}

VideoDisplayView::~VideoDisplayView() = default;

void VideoDisplayView::setSource(const QString& source)
{
    // Setting the same address again does not reach the player, so playback is not disturbed. An
    // empty address is handed over as null, which leaves the player without a source.
    if (assign(m_source, source, QStringLiteral("source")))
        m_videoPlayer->setSource(source.isEmpty() ? rt::Value::null() : rt::Value(source));
}

void VideoDisplayView::tapped(const rt::EventPtr& /*event*/)
{
    // Without a view manager the click has no effect and the view stays.
    if (const auto manager = Surface::viewManager())
        manager->close(toValue());
}

} // namespace os::ui::collaboration::view
