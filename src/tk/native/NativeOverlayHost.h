#pragma once

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace tk {

class NativeOverlay;
class StageRoot;

// The native overlays of one stage (see NativeOverlay). The Stage makes one
// and hands it to its root; overlays attached to that root register here.
// After anything on the stage asks for a paint, the host places every
// overlay again on the next turn of the loop (once per burst), so the
// widgets follow moves, resizes, scrolling, visibility and removal. It also
// paints the shown overlays into the stage's offscreen images.
//
// The host owns no widget: when it goes, every overlay is detached and gets
// its widget back, parentless.
class NativeOverlayHost {
public:
    // `window` gives the stage's window (made on first use); `scale` is
    // window pixels per stage unit.
    NativeOverlayHost(StageRoot& root, std::function<QWidget*()> window, double scale);
    ~NativeOverlayHost();
    NativeOverlayHost(const NativeOverlayHost&) = delete;
    NativeOverlayHost& operator=(const NativeOverlayHost&) = delete;

    StageRoot& root() const { return m_root; }
    double scale() const { return m_scale; }
    bool hasOverlays() const { return !m_overlays.empty(); }

    // Something on the stage changed: a placement runs on the next turn.
    void scheduleSync();
    // Places every overlay now.
    void sync();
    // Paints the shown overlays at their place; the painter works in window pixels.
    void render(QPainter& painter) const;

private:
    friend class NativeOverlay;
    void add(NativeOverlay* overlay);
    void remove(NativeOverlay* overlay);

    StageRoot& m_root;
    std::function<QWidget*()> m_window;
    double m_scale;
    std::vector<NativeOverlay*> m_overlays;
    bool m_syncPending = false;
    // Tells the deferred placement whether the host still lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tk
