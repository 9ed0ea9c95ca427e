#pragma once

#include "rt/core/WeakRef.h"

#include <QPointer>
#include <QRect>
#include <QRectF>

#include <functional>
#include <memory>

class QWidget;

namespace tk {

class DisplayObject;
class NativeOverlayHost;
class StageRoot;

// A native Qt widget laid over a stage: text entry and the web view are real
// widgets, so input methods, selection, the clipboard and page rendering are
// the platform's own. The widget shows only while the overlay is attached to
// a stage that has a window (Stage gives its root a NativeOverlayHost), and
// either
//  - follows a display object: over its stage bounds, clipped by the scroll
//    rectangles of its ancestors and by the stage, hidden while it or an
//    ancestor is invisible or it is not on the attached stage; or
//  - stands at a fixed rectangle in stage pixels (the window's pixels:
//    stage units times the stage's scale).
//
// The overlay owns its widget. While shown, the widget is a child of the
// stage's window; detached, it has no parent and keeps its state (text,
// page), so the owner can attach it again. An owner that reacts to its
// widget's signals or events marks the reaction with a CallbackScope: an
// overlay destroyed inside one (a listener dropped the component) deletes its
// widget on a later turn, once the widget's own call has returned.
class NativeOverlay {
public:
    class CallbackScope {
    public:
        explicit CallbackScope(const NativeOverlay& overlay);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        std::shared_ptr<int> m_depth;
    };

    explicit NativeOverlay(std::unique_ptr<QWidget> widget);
    ~NativeOverlay();
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    QWidget* widget() const { return m_widget.data(); }

    // Null detaches.
    void setStage(StageRoot* stage);
    StageRoot* stage() const { return m_stage.get(); }
    // Follows `target`'s bounds (weakly); null goes back to the fixed rectangle.
    void follow(DisplayObject* target);
    void setPixelRect(const QRectF& rect);
    const QRectF& pixelRect() const { return m_pixelRect; }

    // The widget is on the window now, and the part of it that shows (widget coordinates).
    bool isShown() const { return m_shown; }
    const QRect& visibleRect() const { return m_visible; }
    // Called after isShown() changed.
    void setShownHandler(std::function<void(bool shown)> handler) { m_shownHandler = std::move(handler); }

private:
    friend class NativeOverlayHost;
    // Where the widget stands on the window (pixels) and the part of it the
    // clips leave; an empty visible part hides it.
    struct Placement {
        QRect geometry;
        QRect visible;
    };
    Placement placement(double scale, const QRectF& stagePixels) const;
    void place(QWidget* window, double scale);
    void hide();
    void setShown(bool shown);
    void hostGone();

    QPointer<QWidget> m_widget;
    rt::WeakRef<StageRoot> m_stage;
    NativeOverlayHost* m_host = nullptr;
    rt::WeakRef<DisplayObject> m_target;
    QRectF m_pixelRect;
    QRect m_visible;
    bool m_shown = false;
    std::function<void(bool)> m_shownHandler;
    // Callbacks of the widget under way (shared with their scopes, which may outlive the overlay).
    std::shared_ptr<int> m_callbackDepth = std::make_shared<int>(0);
};

} // namespace tk
