/*
 * Keeps the list of overlays attached to one stage and places their widgets again after the stage
 * changes. scheduleSync defers one sync to a later loop turn; sync fetches the window and has the
 * listed overlays place themselves at the host's scale. Handlers called meanwhile may attach or
 * detach overlays, so placement and teardown both walk a copy of the list.
 */
#include "tk/native/NativeOverlayHost.h"

#include "rt/loop/Guarded.h"
#include "rt/loop/Loop.h"
#include "tk/native/NativeOverlay.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace tk {

NativeOverlayHost::NativeOverlayHost(StageRoot& root, std::function<QWidget*()> window, double scale)
    : m_root(root), m_window(std::move(window)), m_scale(scale)
{
}

NativeOverlayHost::~NativeOverlayHost()
{
    *m_alive = false;
    // Detaching may call back into owners, which may detach others: work on a copy.
    const std::vector<NativeOverlay*> overlays = std::move(m_overlays);
    m_overlays.clear();
    for (NativeOverlay* overlay : overlays)
        overlay->hostGone();
}

void NativeOverlayHost::add(NativeOverlay* overlay)
{
    // Attaching twice keeps one entry, so an overlay is placed and painted once per pass.
    if (std::find(m_overlays.begin(), m_overlays.end(), overlay) == m_overlays.end())
        m_overlays.push_back(overlay);
}

void NativeOverlayHost::remove(NativeOverlay* overlay)
{
    std::erase(m_overlays, overlay);
    overlay->hide();
}

void NativeOverlayHost::scheduleSync()
{
    if (m_syncPending || m_overlays.empty())
        return;
    m_syncPending = true;
    rt::Loop::callLater([this, alive = std::weak_ptr<bool>(m_alive)] {
        const auto flag = alive.lock();
        if (!flag || !*flag)
            return;
        rt::runGuarded("the stage", QStringLiteral("overlays"), [this] { sync(); });
    });
}

void NativeOverlayHost::sync()
{
    // Cleared before placing, so a change made by a handler during this pass queues another one.
    m_syncPending = false;
    if (m_overlays.empty())
        return;
    QWidget* window = m_window ? m_window() : nullptr;
    // A shown handler may change the display list or the overlays themselves.
    const std::vector<NativeOverlay*> overlays = m_overlays;
    // An earlier handler may have destroyed this overlay, so its pointer is looked up in the live
    // list before it is used.
    for (NativeOverlay* overlay : overlays)
        if (std::find(m_overlays.begin(), m_overlays.end(), overlay) != m_overlays.end())
            overlay->place(window, m_scale);
}

void NativeOverlayHost::render(QPainter& painter) const
{
    for (const NativeOverlay* overlay : m_overlays) {
        QWidget* widget = overlay->widget();
        if (!overlay->isShown() || !widget)
            continue;
        // With the widget at 100,50 and its visible part starting at 0,20, painting starts at
        // 100,70.
        widget->render(&painter, widget->geometry().topLeft() + overlay->visibleRect().topLeft(),
                       QRegion(overlay->visibleRect()), QWidget::DrawChildren);
    }
}

} // namespace tk
