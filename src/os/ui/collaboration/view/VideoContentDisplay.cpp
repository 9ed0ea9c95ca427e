/*
 * Shows a video as an icon with its duration and opens a player view for it on request. The
 * setters store the values and announce changes; the duration is also copied to its label once
 * that exists. playVideo() builds the address from the current file server and `remoteURI` at the
 * time of the call, so a changed server applies to the next playback. The mouse handlers alter
 * only the opacity and do not start playback.
 */
#include "os/ui/collaboration/view/VideoContentDisplay.h"

#include "os/ui/collaboration/view/CoverLayer.h"
#include "os/ui/collaboration/view/VideoDisplayView.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::view {

RT_DEFINE_CLASS(VideoContentDisplay, "os.ui.collaboration.view::VideoContentDisplay", b)
{
    // `iconDisplay` and `during` have a getter only, as createChildren() makes and owns them; both
    // read as null before it has run.
    b.base<tk::Group>()
        .property("remoteURI", &VideoContentDisplay::remoteURI, &VideoContentDisplay::setRemoteURI)
        .property("localURI", &VideoContentDisplay::localURI, &VideoContentDisplay::setLocalURI)
        .property("duringTime", &VideoContentDisplay::duringTime, &VideoContentDisplay::setDuringTime)
        .property("iconDisplay", &VideoContentDisplay::iconDisplay)
        .property("during", &VideoContentDisplay::during)
        .method("playVideo", &VideoContentDisplay::playVideo);
}

namespace {
// The code point lies in Unicode's private use area, where ordinary fonts have no agreed picture,
// so the label needs the icon font set in createChildren().
constexpr char16_t VIDEO_GLYPH = 0xF03D;
constexpr std::uint32_t VIDEO_COLOR = 0x3399FF;
} // namespace

VideoContentDisplay::VideoContentDisplay()
{
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &VideoContentDisplay::pressed));
    addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &VideoContentDisplay::released));
    // A pointer that leaves while pressed may be released elsewhere, with no MOUSE_UP here;
    // without this listener the item could stay dimmed.
    addEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &VideoContentDisplay::released));
}

VideoContentDisplay::~VideoContentDisplay() = default;

void VideoContentDisplay::setRemoteURI(const QString& uri)
{
    assign(m_remoteURI, uri, QStringLiteral("remoteURI"));
}

void VideoContentDisplay::setLocalURI(const QString& uri)
{
    assign(m_localURI, uri, QStringLiteral("localURI"));
}

void VideoContentDisplay::setDuringTime(const QString& text)
{
    // The label is updated only on a real change and only if it exists. A duration set earlier is
    // not lost, since createChildren() reads m_duringTime when it makes the label.
    if (assign(m_duringTime, text, QStringLiteral("duringTime")) && m_during)
        m_during->setText(text);
}

QString VideoContentDisplay::remoteURL() const
{
    const QString base = control::file::controller::FileUploadController::getFileServerURL();
    // The slash is put in unconditionally: base "S" with `remoteURI` "a/b.mp4" gives "S/a/b.mp4",
    // so the stored URI should not begin with one. An empty result tells playVideo() that there is
    // no server.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + m_remoteURI;
}

void VideoContentDisplay::playVideo()
{
    const QString address = remoteURL();
    if (address.isEmpty()) {
        static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("VideoContentDisplay"));
        logger.warn(QStringLiteral("no file server to play {0} from"), m_remoteURI);
        return;
    }
    const auto view = rt::make<VideoDisplayView>();
    // The source is set before the view goes to the cover layer, so the player already has its
    // address when it is opened.
    view->setSource(address);
    CoverLayer::open(rt::toValue(view));
}

void VideoContentDisplay::createChildren()
{
    tk::Group::createChildren();
    auto row = rt::make<tk::HorizontalLayout>();
    row->setVerticalAlign(QStringLiteral("middle"));
    row->setGap(6);
    row->setPaddingLeft(8);
    row->setPaddingRight(8);
    row->setPaddingTop(4);
    row->setPaddingBottom(4);
    setLayout(row);
    // The order of the addElement() calls is the order in the row: icon first, then duration. Both
    // labels are kept as members so that the getters and setDuringTime() can reach them later.
    m_iconDisplay = rt::make<tk::Label>();
    m_iconDisplay->setId(QStringLiteral("iconDisplay"));
    m_iconDisplay->setText(QString(QChar(VIDEO_GLYPH)));
    m_iconDisplay->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    m_iconDisplay->setStyle(QStringLiteral("fontSize"), 20);
    m_iconDisplay->setStyle(QStringLiteral("color"), VIDEO_COLOR);
    addElement(m_iconDisplay);
    m_during = rt::make<tk::Label>();
    m_during->setId(QStringLiteral("during"));
    m_during->setText(m_duringTime);
    addElement(m_during);
}

void VideoContentDisplay::pressed(const rt::EventPtr& /*event*/)
{
    setAlpha(0.5);
}

// Serves both MOUSE_UP and MOUSE_OUT, so it also runs without a press before it; setting full
// opacity again is harmless then.
void VideoContentDisplay::released(const rt::EventPtr& /*event*/)
{
    setAlpha(1);
}

} // namespace os::ui::collaboration::view
