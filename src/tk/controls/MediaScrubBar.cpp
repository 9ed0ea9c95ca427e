/*
 * Maps a value to a thumb position and, during a drag, a pointer position back to a value.
 * Pressing the thumb records the grab point and hooks the stage's move and up events; each move
 * sets the value and raises events, and the release unhooks the stage. Value and range setters
 * only invalidate the display list, and the layout pass then places the parts.
 */
#include "tk/controls/MediaScrubBar.h"

#include "rt/core/Class.h"
#include "tk/core/IDataRenderer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(MediaScrubBar, "tk.controls::MediaScrubBar", b)
{
    b.base<SkinnableComponent>()
        .property("minimum", &MediaScrubBar::minimum, &MediaScrubBar::setMinimum)
        .property("maximum", &MediaScrubBar::maximum, &MediaScrubBar::setMaximum)
        .property("value", &MediaScrubBar::value, &MediaScrubBar::setValue)
        .property("loadedRangeEnd", &MediaScrubBar::loadedRangeEnd, &MediaScrubBar::setLoadedRangeEnd);
}

namespace {
const QString TRACK = QStringLiteral("track");
const QString THUMB = QStringLiteral("thumb");
const QString PLAYED_AREA = QStringLiteral("playedArea");
const QString LOADED_RANGE_AREA = QStringLiteral("loadedRangeArea");
const QString DATA_TIP = QStringLiteral("dataTip");
} // namespace

MediaScrubBar::MediaScrubBar()
{
    for (const QString& part : {TRACK, THUMB, PLAYED_AREA, LOADED_RANGE_AREA, DATA_TIP})
        declareSkinPart(part);
}

MediaScrubBar::~MediaScrubBar()
{
    // The stage can outlive the bar, so listeners left by an unfinished drag are taken off here.
    listenToStage(false);
}

void MediaScrubBar::setMinimum(double minimum)
{
    if (assign(m_minimum, minimum))
        invalidateDisplayList();
}

void MediaScrubBar::setMaximum(double maximum)
{
    if (assign(m_maximum, maximum))
        invalidateDisplayList();
}

// The value is stored as given, without limiting it to the range. With a maximum of 10, a value of
// 12 puts the thumb at the end while value() still returns 12.
void MediaScrubBar::setValue(double value)
{
    if (assign(m_value, value))
        invalidateDisplayList();
}

void MediaScrubBar::setLoadedRangeEnd(double end)
{
    if (assign(m_loadedRangeEnd, end))
        invalidateDisplayList();
}

void MediaScrubBar::setDataTipFormatFunction(FormatFunction format)
{
    m_format = std::move(format);
}

QString MediaScrubBar::formatTime(double seconds)
{
    // Casting NaN or an infinite number to an integer is undefined, so these count as 0 and read
    // "0:00", as negative times do.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // 3725.9 is cut to 3725, giving h = 1, m = 62 % 60 = 2 and s = 5, so "1:02:05"; 65 gives
    // "1:05".
    const auto whole = static_cast<long long>(std::floor(seconds));
    const long long h = whole / 3600;
    const long long m = whole / 60 % 60;
    const long long s = whole % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString MediaScrubBar::formatDataTip(double value) const
{
    return m_format ? m_format(value) : formatTime(value);
}

double MediaScrubBar::fraction(double value) const
{
    const double span = m_maximum - m_minimum;
    // Written as a negation so that a NaN span fails too, along with an empty or reversed range.
    if (!(span > 0) || std::isnan(value))
        return 0;
    return std::clamp((value - m_minimum) / span, 0.0, 1.0);
}

void MediaScrubBar::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    updateSkinDisplayList();
}

// The thumb's left edge runs over the track less the thumb's own width. With a track at x 10 and
// 210 wide, a thumb 10 wide and the value halfway, thumbX is 10 + 0.5 * 200 = 110. The played area
// ends at the thumb's centre, 115, whereas the loaded area uses the full track width: a fraction
// of 0.8 ends at 178.
void MediaScrubBar::updateSkinDisplayList()
{
    const auto track = partAs<UIComponent>(TRACK);
    const double trackX = track ? track->x() : 0;
    const double trackWidth = track ? track->width() : width();
    const auto thumb = partAs<UIComponent>(THUMB);
    const double thumbWidth = thumb ? thumb->width() : 0;
    const double thumbX = trackX + fraction(m_value) * std::max(0.0, trackWidth - thumbWidth);
    if (thumb)
        thumb->move(thumbX, thumb->y());
    if (const auto played = partAs<UIComponent>(PLAYED_AREA))
        played->setWidth(std::max(0.0, thumbX + thumbWidth / 2 - played->x()));
    if (const auto loaded = partAs<UIComponent>(LOADED_RANGE_AREA))
        loaded->setWidth(std::max(0.0, trackX + fraction(m_loadedRangeEnd) * trackWidth - loaded->x()));
    if (const auto tip = partAs<UIComponent>(DATA_TIP)) {
        tip->setVisible(m_dragging);
        // A tip that has no width yet is centred by its explicit or measured width.
        const double tipWidth = tip->width() > 0 ? tip->width() : tip->getExplicitOrMeasuredWidth();
        tip->move(thumbX + thumbWidth / 2 - tipWidth / 2, -DATA_TIP_OFFSET);
    }
}

void MediaScrubBar::showDataTip(const QString& text)
{
    if (auto* renderer = dynamic_cast<IDataRenderer*>(part(DATA_TIP).get()))
        renderer->setData(rt::Value(text));
}

// Reverses the thumb placement of updateSkinDisplayList(). With the same track and thumb and a
// range of 0 to 10, a pointer at local x 63 that grabbed the thumb 3 in gives 63 - 3 - 10 = 50, a
// fraction of 0.25 and the value 2.5. When the thumb leaves no room to move, the result is the
// minimum.
double MediaScrubBar::valueAt(double stageX) const
{
    const auto track = partAs<UIComponent>(TRACK);
    const auto thumb = partAs<UIComponent>(THUMB);
    const double thumbWidth = thumb ? thumb->width() : 0;
    const double trackX = track ? track->x() : 0;
    const double room = (track ? track->width() : width()) - thumbWidth;
    const double x = globalToLocal(QPointF(stageX, 0)).x() - m_grabOffset - trackX;
    const double f = room > 0 ? std::clamp(x / room, 0.0, 1.0) : 0;
    return m_minimum + f * (m_maximum - m_minimum);
}

void MediaScrubBar::thumbDown(const std::shared_ptr<MouseEvent>& event)
{
    if (!enabled())
        return;
    const auto thumb = partAs<UIComponent>(THUMB);
    m_grabOffset = thumb ? thumb->globalToLocal(QPointF(event->stageX, event->stageY)).x() : 0;
    m_dragging = true;
    // Listening on the stage keeps the drag going when the pointer leaves the thumb.
    listenToStage(true);
    dispatchIfListened(THUMB_PRESS);
    showDataTip(formatDataTip(m_value));
    invalidateDisplayList();
}

void MediaScrubBar::stageMove(const std::shared_ptr<MouseEvent>& event)
{
    if (!m_dragging)
        return;
    // The value is set before the events, so listeners read the new one. The events go out on
    // every move, even if clamping left the value unchanged.
    setValue(valueAt(event->stageX));
    dispatchIfListened(rt::Event::CHANGE);
    dispatchIfListened(THUMB_DRAG);
    thumbMoved();
}

void MediaScrubBar::stageUp(const std::shared_ptr<MouseEvent>& /*event*/)
{
    if (!m_dragging)
        return;
    // Cleared before "thumbRelease", so its listeners see dragging() as false; the redraw hides
    // the tip.
    m_dragging = false;
    listenToStage(false);
    invalidateDisplayList();
    dispatchIfListened(THUMB_RELEASE);
}

void MediaScrubBar::listenToStage(bool on)
{
    const rt::Listener move(this, &MediaScrubBar::stageMove);
    const rt::Listener up(this, &MediaScrubBar::stageUp);
    // Unhooks from the remembered stage rather than the current one, as the bar may have moved
    // since the press. Doing this first also keeps a second press from leaving listeners on an
    // earlier stage. The weak pointer does not keep the stage alive.
    if (const auto old = std::static_pointer_cast<StageRoot>(m_captureStage.lock())) {
        old->removeEventListener(MouseEvent::MOUSE_MOVE, move);
        old->removeEventListener(MouseEvent::MOUSE_UP, up);
    }
    m_captureStage.reset();
    if (on && stage()) {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, move);
        stage()->addEventListener(MouseEvent::MOUSE_UP, up);
        m_captureStage = stage()->weak_from_this();
    }
}

void MediaScrubBar::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == THUMB)
        if (auto* dispatcher = dynamic_cast<rt::EventDispatcher*>(instance.get()))
            dispatcher->addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &MediaScrubBar::thumbDown));
    // A tip that arrives outside a drag must start hidden, and one that arrives during a drag must
    // show.
    if (partName == DATA_TIP)
        if (auto* tip = dynamic_cast<DisplayObject*>(instance.get()))
            tip->setVisible(m_dragging);
    invalidateDisplayList();
}

void MediaScrubBar::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName == THUMB)
        if (auto* dispatcher = dynamic_cast<rt::EventDispatcher*>(instance.get()))
            dispatcher->removeEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &MediaScrubBar::thumbDown));
}

} // namespace tk
