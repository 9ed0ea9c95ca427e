#pragma once

#include "tk/display/StageRoot.h"

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <limits>
#include <memory>

class QWidget;

namespace tk {

class Canvas;
class NativeOverlayHost;
class StageWidget;

// The window the toolkit shows its display list in. The stage works in
// logical units: the app is authored for a 160 dpi screen, so a phone is
// 360 x 640 units, and each unit is `scale` device pixels (the runtime
// density over 160: 3 on a 480 dpi phone).
//
// The stage owns the display list's root (root()). Whenever something on it
// asks to be painted, the window repaints on the next turn of the loop,
// running pending layout passes first; Qt mouse, touch (as mouse), wheel and
// key input reach the root's entry points in stage coordinates. Without a
// window (headless, or before show()), renderToImage() paints on demand.
//
// Native widgets (text entry, web pages) are laid over the window by the
// stage's overlay host (overlays()), which the root knows too; the images
// renderToImage() makes show them at their place.
class Stage {
public:
    static constexpr double AUTHORED_DPI = 160;
    static constexpr double PHONE_WIDTH = 360;
    static constexpr double PHONE_HEIGHT = 640;

    // A stage of `logicalSize` units; `scale` NaN takes the runtime density
    // (rt::Capabilities::screenDPI() / 160).
    explicit Stage(const QSizeF& logicalSize = QSizeF(PHONE_WIDTH, PHONE_HEIGHT),
                   double scale = std::numeric_limits<double>::quiet_NaN());
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Before the QApplication exists: picks Qt's offscreen platform when
    // there is no display to open a window on and no platform was chosen.
    static void useOffscreenPlatformIfHeadless();
    // The runtime density over the authored one.
    static double runtimeScale();

    const StageRootPtr& root() const { return m_root; }
    double scale() const { return m_scale; }
    QSizeF size() const;
    void setSize(const QSizeF& logicalSize);
    // What shows where nothing is drawn (white by default).
    const QColor& backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);

    // The window, made on first use (needs a QApplication), sized to the
    // stage at its scale. Resizing it resizes the stage.
    QWidget* window();
    void show();
    bool hasWindow() const { return static_cast<bool>(m_widget); }
    NativeOverlayHost& overlays() const { return *m_overlays; }

    // Runs pending layout passes, then paints the whole stage, native
    // overlays included, into a new image: premultiplied ARGB32,
    // size() x scale() pixels, device pixel ratio scale().
    QImage renderToImage();
    // renderToImage() saved as PNG; false when the file could not be written.
    bool screenshot(const QString& path);
    // Paints the display list into any canvas, in stage units (tests record with it).
    void paint(Canvas& canvas);

private:
    friend class StageWidget;
    void paintRequested();
    // Runs the layout passes that are due (none while a validation runs).
    static void settleLayout();

    StageRootPtr m_root;
    double m_scale;
    QColor m_background = Qt::white;
    std::unique_ptr<StageWidget> m_widget;
    std::unique_ptr<NativeOverlayHost> m_overlays;
};

} // namespace tk
