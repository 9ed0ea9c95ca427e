/*
 * Keeps a native widget over the stage, on a followed display object or a fixed pixel rectangle.
 * Changes of target or rectangle are recorded and a sync is asked of the host; place() then moves,
 * clips and shows the widget. With nothing to show, the widget is hidden and taken off its window.
 */
#include "tk/native/NativeOverlay.h"

#include "tk/display/DisplayObject.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/native/NativeOverlayHost.h"

#include <QRegion>
#include <QWidget>

#include <cmath>

namespace tk {

namespace {
QRect toPixels(const QRectF& r)
{
    // Edges rounded one by one, so that neighbours share their edge.
    const int left = static_cast<int>(std::lround(r.left()));
    const int top = static_cast<int>(std::lround(r.top()));
    // This QRect constructor takes the last pixel inside, hence the minus 1: edges 10.4 and 20.6
    // round to 10 and 21, a width of 11.
    return QRect(QPoint(left, top),
                 QPoint(static_cast<int>(std::lround(r.right())) - 1, static_cast<int>(std::lround(r.bottom())) - 1));
}

QRectF scaled(const QRectF& r, double scale)
{
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}
} // namespace

NativeOverlay::NativeOverlay(std::unique_ptr<QWidget> widget) : m_widget(widget.release())
{
    if (m_widget)
        m_widget->hide();
}

NativeOverlay::~NativeOverlay()
{
    if (m_host)
        m_host->remove(this);
    if (!m_widget)
        return;
    // Inside a callback, a direct delete could destroy a widget whose code is still running;
    // deleteLater() waits for the event loop.
    if (*m_callbackDepth > 0)
        m_widget->deleteLater();
    else
        delete m_widget.data();
}

// Holds the counter and not the overlay, so counting down does not go through an overlay that the
// callback destroyed.
NativeOverlay::CallbackScope::CallbackScope(const NativeOverlay& overlay) : m_depth(overlay.m_callbackDepth)
{
    ++*m_depth;
}

NativeOverlay::CallbackScope::~CallbackScope()
{
    --*m_depth;
}

void NativeOverlay::setStage(StageRoot* stage)
{
    NativeOverlayHost* host = stage ? stage->overlayHost() : nullptr;
    m_stage = rt::WeakRef<StageRoot>(stage);
    if (host == m_host) {
        if (m_host)
            m_host->scheduleSync();
        return;
    }
    if (m_host)
        m_host->remove(this);
    m_host = host;
    if (m_host) {
        m_host->add(this);
        m_host->scheduleSync();
    } else {
        hide();
    }
}

void NativeOverlay::follow(DisplayObject* target)
{
    m_target = rt::WeakRef<DisplayObject>(target);
    if (m_host)
        m_host->scheduleSync();
}

void NativeOverlay::setPixelRect(const QRectF& rect)
{
    m_pixelRect = rect;
    if (m_host)
        m_host->scheduleSync();
}

NativeOverlay::Placement NativeOverlay::placement(double scale, const QRectF& stagePixels) const
{
    QRectF bounds = m_pixelRect;
    QRectF clip = stagePixels;
    if (m_target) {
        const DisplayObject* target = m_target.get();
        // A target found missing here, or on another stage, gives an empty placement and no
        // fallback to the pixel rectangle.
        if (!target || target->stage() != m_stage.get())
            return {};
        for (const DisplayObject* d = target; d; d = d->parent())
            if (!d->visible())
                return {};
        bounds =
            scaled(target->concatenatedTransform().mapRect(QRectF(0, 0, target->width(), target->height())), scale);
        // What a scroller or a clipping ancestor keeps out of sight stays hidden.
        for (const DisplayObject* a = target->parent(); a; a = a->parent())
            if (const auto& scroll = a->scrollRect())
                clip &= scaled(a->concatenatedTransform().mapRect(*scroll), scale);
    }
    const QRect geometry = toPixels(bounds);
    if (geometry.isEmpty())
        return {};
    const QRect visible = geometry & toPixels(clip);
    if (visible.isEmpty())
        return {};
    // The visible part is relative to the widget's corner, as a mask needs: a 200 x 100 geometry
    // at (100, 50), clipped left of x = 150, gives (50, 0) sized 150 x 100.
    return {geometry, visible.translated(-geometry.topLeft())};
}

void NativeOverlay::place(QWidget* window, double scale)
{
    StageRoot* stage = m_stage.get();
    if (!m_widget || !window || !stage) {
        hide();
        return;
    }
    const Placement p = placement(scale, scaled(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()), scale));
    if (p.geometry.isEmpty()) {
        hide();
        return;
    }
    // Reparenting hides a QWidget, so it happens only when the window changes, and show() has to
    // come after it.
    const bool joined = m_widget->parentWidget() != window;
    if (joined)
        m_widget->setParent(window);
    m_widget->setGeometry(p.geometry);
    // A mask from an earlier placement must be cleared once the whole widget is in sight again.
    if (p.visible == QRect(QPoint(0, 0), p.geometry.size()))
        m_widget->clearMask();
    else
        m_widget->setMask(QRegion(p.visible));
    m_visible = p.visible;
    m_widget->show();
    // Above the widgets laid over the stage before it (the latest attached is on top).
    if (joined)
        m_widget->raise();
    // Last, so the handler finds the geometry and visible part up to date.
    setShown(true);
}

void NativeOverlay::hide()
{
    if (m_widget) {
        m_widget->hide();
        // Off the window, the widget no longer depends on it (nor on its lifetime).
        if (m_widget->parentWidget())
            m_widget->setParent(nullptr);
    }
    m_visible = QRect();
    setShown(false);
}

void NativeOverlay::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (m_shownHandler)
        m_shownHandler(shown);
}

void NativeOverlay::hostGone()
{
    // Cleared first, so that nothing later, the destructor included, calls a host that no longer
    // exists.
    m_host = nullptr;
    hide();
}

} // namespace tk
