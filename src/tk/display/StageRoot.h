#pragma once

#include "rt/core/WeakRef.h"
#include "tk/display/DisplayObjectContainer.h"

#include <functional>

namespace tk {

class NativeOverlayHost;

// The root of a display list shown in a window: the stage's size, the
// keyboard focus, and the entry points through which the window hands in
// pointer and key input. Input is routed through the display list: the
// pointer's target is the innermost object under it (the stage itself when
// nothing else is), and events bubble back to the stage, so stage listeners
// see every move and release (drags included).
//
// Components added directly to the stage are sized to it when they ask for a
// percent size, else to their explicit-or-measured size.
class StageRoot : public DisplayObjectContainer {
    RT_OBJECT
public:
    // Modifier bits of the input entry points.
    enum Modifier { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };

    // Two clicks on one object within this time make a double click.
    static constexpr std::int64_t DOUBLE_CLICK_INTERVAL = 500;
    // A release at least this far to the side of its press, within this time
    // and at most half as far up or down, ends a swipe ("gestureSwipe" on the
    // pressed object).
    static constexpr double SWIPE_MIN_DISTANCE = 40;
    static constexpr std::int64_t SWIPE_MAX_DURATION = 500;

    StageRoot();
    ~StageRoot() override;

    double stageWidth() const { return m_stageWidth; }
    double stageHeight() const { return m_stageHeight; }
    // Resizes the stage, sizes its components again and raises "resize" on the stage.
    void setStageSize(double width, double height);
    // "portrait" or "landscape", by the stage's proportions.
    QString orientation() const;
    // The part of the stage the soft keyboard covers (empty while it is down).
    const QRectF& softKeyboardRect() const { return m_softKeyboardRect; }
    void setSoftKeyboardRect(const QRectF& rect) { m_softKeyboardRect = rect; }

    // --- Focus
    DisplayObject* focus() const;
    // Any object on this stage may take the focus (containers too: the focus
    // then leaves the text fields). Null clears it. Raises "focusOut" on the
    // old owner and "focusIn" on the new one.
    void setFocus(const DisplayObjectPtr& object);
    bool showFocusIndicator() const { return m_showFocusIndicator; }
    void setShowFocusIndicator(bool show) { m_showFocusIndicator = show; }

    // --- Input entry points (stage coordinates, Modifier bits)
    void mouseDown(double stageX, double stageY, int modifiers = NoModifier);
    void mouseMove(double stageX, double stageY, bool buttonDown, int modifiers = NoModifier);
    void mouseUp(double stageX, double stageY, int modifiers = NoModifier);
    void mouseWheel(double stageX, double stageY, int delta, int modifiers = NoModifier);
    // One pinch step over the point: "gestureZoom" on the object under it,
    // scaling by the two factors.
    void zoomGesture(double stageX, double stageY, double scaleX, double scaleY);
    // The pointer left the window: the objects under it get out / roll out.
    void mouseLeave();
    // Key codes of tk::Keyboard; false when a listener prevented the default.
    bool keyDown(std::uint32_t keyCode, std::uint32_t charCode, int modifiers = NoModifier);
    bool keyUp(std::uint32_t keyCode, std::uint32_t charCode, int modifiers = NoModifier);

    // The last pointer position, in stage coordinates.
    QPointF pointerPosition() const { return m_pointer; }
    bool buttonDown() const { return m_buttonDown; }

    // --- Painting
    // Called (once per burst) when something asks to be painted again; the
    // window schedules its repaint here.
    void setPaintRequestHandler(std::function<void()> handler) { m_paintRequested = std::move(handler); }
    void requestPaint();
    bool paintPending() const { return m_paintPending; }
    // The renderer calls this when it has painted.
    void paintDone() { m_paintPending = false; }
    // After input that moved things (a drag step): runs the pending layout
    // passes now and paints at once through the handler below, rather than
    // on the next frame. Without that handler it asks for a paint as usual.
    void updateAfterEvent();
    void setPaintNowHandler(std::function<void()> handler) { m_paintNow = std::move(handler); }

    // --- Native overlays
    // The host of the native widgets laid over this stage's window (set by
    // the Stage that shows this root; null without one). Every paint request
    // also tells it, so that the widgets follow what moved.
    NativeOverlayHost* overlayHost() const { return m_overlayHost; }
    void setOverlayHost(NativeOverlayHost* host) { m_overlayHost = host; }

    // The stage answers every point within its size.
    bool hitTestLocal(const QPointF& local) const override;

protected:
    void childAdded(DisplayObject* child) override;

private:
    friend class DisplayObject;
    // An object of this stage is leaving it: it loses the focus and the pointer.
    void objectLeftStage(DisplayObject* object);
    void updatePointerTarget(DisplayObject* target, int modifiers);
    void dispatchMouse(DisplayObject* target, const QString& type, int modifiers, int delta = 0,
                       DisplayObject* related = nullptr);
    void dispatchSwipe(DisplayObject* pressed);
    bool dispatchKey(const QString& type, std::uint32_t keyCode, std::uint32_t charCode, int modifiers);
    DisplayObject* targetAt(const QPointF& point);

    double m_stageWidth = 0;
    double m_stageHeight = 0;
    QRectF m_softKeyboardRect;
    bool m_showFocusIndicator = false;
    rt::WeakRef<DisplayObject> m_focus;

    QPointF m_pointer;
    bool m_buttonDown = false;
    rt::WeakRef<DisplayObject> m_overTarget;
    std::weak_ptr<rt::Object> m_downTarget;
    QPointF m_downPoint;
    std::int64_t m_downTime = 0;
    std::weak_ptr<rt::Object> m_lastClickTarget;
    std::int64_t m_lastClickTime = 0;

    std::function<void()> m_paintRequested;
    std::function<void()> m_paintNow;
    bool m_paintPending = false;
    NativeOverlayHost* m_overlayHost = nullptr;
};

using StageRootPtr = std::shared_ptr<StageRoot>;

} // namespace tk
