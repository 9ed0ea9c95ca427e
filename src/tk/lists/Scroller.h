#pragma once

#include "rt/loop/Loop.h"
#include "tk/containers/Group.h"
#include "tk/skins/SkinnableComponent.h"

#include <QPointF>

#include <deque>

namespace tk {

class MouseEvent;

// Shows a window of a larger content: the viewport (a group, such as a data
// group) fills the scroller's skin and clips its content at its scroll
// positions. Replacing the viewport dispatches "viewportChanged". Every move
// of the window is announced by the viewport ("propertyChange" of
// "verticalScrollPosition" / "horizontalScrollPosition").
//
// Touch scrolling (a mouse drag does the same): a press that travels more
// than DRAG_SLOP along an axis the scroller may scroll becomes a drag; the
// content follows the pointer and, past its top or end, follows at
// PULL_RESISTANCE of the pointer's travel, so the positions go below 0 and
// beyond the end. On release the content springs back into range (or, with
// pageScrollingEnabled, to the nearest page, or one page on in the swipe's
// direction) over SETTLE_DURATION, or keeps the swipe's speed and slows
// down (a fling), stopping at the edge. Time is the runtime loop's, so a
// test clock drives it.
//
// The drag is announced with "touchInteractionStart" on the pressed object
// (the controls there give up their pressed look), and the click that would
// end the press does not happen; "touchInteractionEnd" follows once the
// content comes to rest. A press while the content moves stops it where it
// is. An outer scroller gives way when an inner one starts a drag.
//
// Styles "verticalScrollPolicy" and "horizontalScrollPolicy": "off" never
// scrolls that way; "on" always may (the content springs back when it
// fits); "auto" (the default) scrolls when the content exceeds the
// viewport, and vertically also when the content fits both ways (a short
// list can still be pulled down). "minViewportInset" keeps the viewport
// that far inside the scroller's edges. There are no scroll bars.
class Scroller : public SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString VIEWPORT_CHANGED = QStringLiteral("viewportChanged");
    static constexpr double DRAG_SLOP = 8;
    static constexpr double PULL_RESISTANCE = 0.5;
    static constexpr std::int64_t SETTLE_DURATION = 300;
    // Units per millisecond: slower releases do not fling (or turn a page).
    static constexpr double MIN_FLING_VELOCITY = 0.3;
    // The share of its speed a fling keeps per millisecond.
    static constexpr double FLING_DECAY = 0.995;

    Scroller();
    ~Scroller() override;

    const GroupPtr& viewport() const { return m_viewport; }
    void setViewport(const GroupPtr& viewport);

    bool pageScrollingEnabled() const { return m_pageScrollingEnabled; }
    void setPageScrollingEnabled(bool enabled) { m_pageScrollingEnabled = enabled; }
    // Kept for the soft keyboard's bringing of focused elements into view.
    bool ensureElementIsVisibleForSoftKeyboard() const { return m_ensureElementIsVisibleForSoftKeyboard; }
    void setEnsureElementIsVisibleForSoftKeyboard(bool ensure) { m_ensureElementIsVisibleForSoftKeyboard = ensure; }
    // Without scroll bars both settings measure the viewport alone.
    bool measuredSizeIncludesScrollBars() const { return m_measuredSizeIncludesScrollBars; }
    void setMeasuredSizeIncludesScrollBars(bool include) { m_measuredSizeIncludesScrollBars = include; }

    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    // The largest resting positions (0 when the content fits).
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;

    // A press is being dragged.
    bool dragging() const { return m_dragging; }
    // The content moves on its own (springing back, turning a page, flinging).
    bool settling() const { return m_animation != Animation::None; }
    // Stops a running spring-back or fling where the content is.
    void stopAnimation();

protected:
    void attachSkin() override;
    void detachSkin() override;

private:
    enum class Animation { None, Settle, Fling };

    void mouseDownHandler(const std::shared_ptr<MouseEvent>& event);
    void stageMouseMoveHandler(const std::shared_ptr<MouseEvent>& event);
    void stageMouseUpHandler(const std::shared_ptr<MouseEvent>& event);
    void clickHandler(const std::shared_ptr<MouseEvent>& event);
    void touchInteractionStartHandler(const rt::EventPtr& event);
    void viewportPropertyChangeHandler(const rt::EventPtr& event);
    void viewportResizeHandler(const rt::EventPtr& event);

    void listenToStage(bool listen);
    void startDrag(const QPointF& point);
    void release(const QPointF& velocity);
    QPointF releaseVelocity() const;
    QPointF pageTarget(const QPointF& position, const QPointF& velocity) const;
    void animateTo(const QPointF& target);
    void fling(const QPointF& velocity);
    void frame();
    void stopFrames();
    void finishInteraction();
    void dispatchTouchInteraction(const QString& type);
    void clampIntoRange();

    QPointF position() const;
    // Moves the window along the axes the scroller may scroll.
    void setPosition(const QPointF& position, bool exact = false);
    QPointF maxPosition() const;
    // Pointer travel to content position past the edges, and back.
    QPointF resist(const QPointF& raw) const;
    QPointF unresist(const QPointF& position) const;
    QString policy(const char* style) const;

    GroupPtr m_viewport;
    bool m_pageScrollingEnabled = false;
    bool m_ensureElementIsVisibleForSoftKeyboard = true;
    bool m_measuredSizeIncludesScrollBars = true;

    // The press being followed.
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_suppressClick = false;
    QPointF m_pressPoint;
    QPointF m_pressPosition;
    QPointF m_dragOrigin;
    QPointF m_rawStart;
    std::weak_ptr<rt::Object> m_pressTarget;
    std::weak_ptr<rt::Object> m_pressStage;
    struct Sample {
        std::int64_t time;
        QPointF point;
    };
    std::deque<Sample> m_samples;
    bool m_interacting = false;

    // The content moving on its own.
    Animation m_animation = Animation::None;
    rt::Loop::Handle m_frameHandle = 0;
    QPointF m_from;
    QPointF m_to;
    QPointF m_velocity;
    std::int64_t m_startTime = 0;
    std::int64_t m_lastTime = 0;
};

using ScrollerPtr = std::shared_ptr<Scroller>;

} // namespace tk
