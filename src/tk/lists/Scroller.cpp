/*
 * Scrolls a viewport by press and drag, and keeps it moving or brings it back into range after the
 * release. A press starts listening on the stage; moves past the slop turn it into a drag that
 * sets the viewport's scroll positions, and the release picks a settle, a fling or nothing. Settle
 * and fling share one frame listener, and the current animation decides what each frame does. The
 * start and end events of a touch interaction are paired through one flag, which stays set when a
 * press catches moving content. Positions grow as the pointer moves up or left, so pointer travel
 * is subtracted.
 */
#include "tk/lists/Scroller.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/TouchInteractionEvent.h"

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(Scroller, "tk.lists::Scroller", b)
{
    // The last two properties are registered with a getter alone: they are worked out from the
    // styles and sizes at each read.
    b.base<SkinnableComponent>()
        .property("viewport", &Scroller::viewport, &Scroller::setViewport)
        .property("pageScrollingEnabled", &Scroller::pageScrollingEnabled, &Scroller::setPageScrollingEnabled)
        .property("ensureElementIsVisibleForSoftKeyboard", &Scroller::ensureElementIsVisibleForSoftKeyboard,
                  &Scroller::setEnsureElementIsVisibleForSoftKeyboard)
        .property("measuredSizeIncludesScrollBars", &Scroller::measuredSizeIncludesScrollBars,
                  &Scroller::setMeasuredSizeIncludesScrollBars)
        .property("canScrollHorizontally", &Scroller::canScrollHorizontally)
        .property("canScrollVertically", &Scroller::canScrollVertically);
}

namespace {
// Moves within this time of the release give its speed.
constexpr std::int64_t VELOCITY_WINDOW = 100;
// A fling slower than this (units per millisecond) has come to rest.
constexpr double REST_VELOCITY = 0.01;

// Maps elapsed share to travelled share, fast at first and slowing to a stop: 0 gives 0, 0.5 gives
// 1 - 0.125 = 0.875, and 1 gives exactly 1.
double easeOut(double u)
{
    const double v = 1 - u;
    return 1 - v * v * v;
}
} // namespace

Scroller::Scroller()
{
    // Capture: the press is seen whatever lies under the pointer, before the controls there.
    addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &Scroller::mouseDownHandler), true);
    addEventListener(MouseEvent::MOUSE_DOWN, rt::Listener(this, &Scroller::mouseDownHandler));
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &Scroller::clickHandler), true);
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &Scroller::clickHandler));
    addEventListener(TouchInteractionEvent::TOUCH_INTERACTION_START,
                     rt::Listener(this, &Scroller::touchInteractionStartHandler));
}

Scroller::~Scroller()
{
    // The frame callback captures a bare this, so it must be removed before the object goes. The
    // stage and the viewport may outlive the scroller too, so its listeners are taken off both.
    stopFrames();
    listenToStage(false);
    if (m_viewport) {
        m_viewport->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                                        rt::Listener(this, &Scroller::viewportPropertyChangeHandler));
        m_viewport->removeEventListener(ComponentEvent::RESIZE, rt::Listener(this, &Scroller::viewportResizeHandler));
    }
}

// --- Viewport

void Scroller::setViewport(const GroupPtr& viewport)
{
    if (m_viewport == viewport)
        return;
    const rt::Listener change(this, &Scroller::viewportPropertyChangeHandler);
    const rt::Listener resize(this, &Scroller::viewportResizeHandler);
    // Null while there is no skin or the skin is not a group; attachSkin() then adds the viewport
    // once a fitting skin arrives.
    auto skinGroup = std::dynamic_pointer_cast<Group>(skin());
    if (m_viewport) {
        stopAnimation();
        m_viewport->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, change);
        m_viewport->removeEventListener(ComponentEvent::RESIZE, resize);
        // The old viewport may have been given another parent meanwhile, so it is removed only if
        // it still sits in this skin.
        if (skinGroup && m_viewport->parent() == skinGroup.get())
            skinGroup->removeElement(m_viewport);
    }
    m_viewport = viewport;
    if (m_viewport) {
        m_viewport->setClipAndEnableScrolling(true);
        m_viewport->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, change);
        m_viewport->addEventListener(ComponentEvent::RESIZE, resize);
        if (skinGroup)
            skinGroup->addElementAt(m_viewport, 0);
    }
    invalidateSize();
    invalidateDisplayList();
    // Sent last, so a listener already finds the new viewport in place and clipped.
    dispatchIfListened(VIEWPORT_CHANGED);
}

void Scroller::attachSkin()
{
    SkinnableComponent::attachSkin();
    // Covers a viewport set before the skin existed, and one carried over from an earlier skin.
    if (auto skinGroup = std::dynamic_pointer_cast<Group>(skin()); skinGroup && m_viewport)
        skinGroup->addElementAt(m_viewport, 0);
}

void Scroller::detachSkin()
{
    // The viewport is taken out while skin() still returns the old skin. m_viewport keeps hold of
    // it, so the next attachSkin() can add it again.
    if (auto skinGroup = std::dynamic_pointer_cast<Group>(skin());
        skinGroup && m_viewport && m_viewport->parent() == skinGroup.get())
        skinGroup->removeElement(m_viewport);
    SkinnableComponent::detachSkin();
}

void Scroller::viewportPropertyChangeHandler(const rt::EventPtr& event)
{
    const auto* change = dynamic_cast<const rt::PropertyChangeEvent*>(event.get());
    if (!change)
        return;
    // Only content sizes matter here. Scroll positions are announced through the same event and
    // must not trigger a clamp.
    const QString property = change->property.toString();
    if (property == QStringLiteral("contentHeight") || property == QStringLiteral("contentWidth"))
        clampIntoRange();
}

void Scroller::viewportResizeHandler(const rt::EventPtr& /*event*/)
{
    clampIntoRange();
}

void Scroller::clampIntoRange()
{
    // The content shrank under a resting window: the window follows it.
    if (!m_viewport || m_pressed || settling())
        return;
    const QPointF now = position();
    // maxPosition() is never below 0, which std::clamp needs for its bounds. Example: content
    // shrinking from 700 to 500 in a viewport of 200 lowers the maximum from 500 to 300, so a
    // window resting at 400 moves to 300.
    const QPointF max = maxPosition();
    const QPointF clamped(std::clamp(now.x(), 0.0, max.x()), std::clamp(now.y(), 0.0, max.y()));
    if (clamped != now)
        setPosition(clamped, true);
}

// --- Geometry

QString Scroller::policy(const char* style) const
{
    // An unset or non-string style counts as "auto". The callers test only for "off" and "on", so
    // any other text behaves as "auto" as well.
    const rt::Value v = getStyle(QString::fromLatin1(style));
    return v.isString() ? v.stringValue() : QStringLiteral("auto");
}

bool Scroller::canScrollHorizontally() const
{
    if (!m_viewport)
        return false;
    const QString p = policy("horizontalScrollPolicy");
    if (p == QStringLiteral("off"))
        return false;
    return p == QStringLiteral("on") || m_viewport->contentWidth() > m_viewport->width();
}

bool Scroller::canScrollVertically() const
{
    if (!m_viewport)
        return false;
    const QString p = policy("verticalScrollPolicy");
    if (p == QStringLiteral("off"))
        return false;
    // The last test lets a short list be pulled down, but not when the content already scrolls
    // sideways: there a vertical pull would only get in the way of the horizontal drag.
    return p == QStringLiteral("on") || m_viewport->contentHeight() > m_viewport->height() || !canScrollHorizontally();
}

double Scroller::maxHorizontalScrollPosition() const
{
    return m_viewport ? std::max(0.0, m_viewport->contentWidth() - m_viewport->width()) : 0;
}

double Scroller::maxVerticalScrollPosition() const
{
    return m_viewport ? std::max(0.0, m_viewport->contentHeight() - m_viewport->height()) : 0;
}

QPointF Scroller::maxPosition() const
{
    return {maxHorizontalScrollPosition(), maxVerticalScrollPosition()};
}

QPointF Scroller::position() const
{
    return m_viewport ? QPointF(m_viewport->horizontalScrollPosition(), m_viewport->verticalScrollPosition())
                      : QPointF();
}

void Scroller::setPosition(const QPointF& position, bool exact)
{
    if (!m_viewport)
        return;
    // Moving content is shown at whole units. Exact is for resting places, since a maximum such as
    // 120.4 would otherwise be rounded to 120 and leave the end slightly out of view.
    const auto settle = [exact](double v) { return exact ? v : std::round(v); };
    if (canScrollHorizontally())
        m_viewport->setHorizontalScrollPosition(settle(position.x()));
    if (canScrollVertically())
        m_viewport->setVerticalScrollPosition(settle(position.y()));
}

// Raw positions follow the pointer one to one; only the part outside the range is halved. With a
// maximum of 200, raw -40 gives -20 and raw 240 gives 220.
QPointF Scroller::resist(const QPointF& raw) const
{
    const auto axis = [](double v, double max) {
        if (v < 0)
            return v * PULL_RESISTANCE;
        if (v > max)
            return max + (v - max) * PULL_RESISTANCE;
        return v;
    };
    const QPointF max = maxPosition();
    return {axis(raw.x(), max.x()), axis(raw.y(), max.y())};
}

// The exact inverse of resist(): with a maximum of 200, a window at 220 gives raw 240. It lets a
// drag begin on content that is already pulled past an edge without a jump.
QPointF Scroller::unresist(const QPointF& position) const
{
    const auto axis = [](double v, double max) {
        if (v < 0)
            return v / PULL_RESISTANCE;
        if (v > max)
            return max + (v - max) / PULL_RESISTANCE;
        return v;
    };
    const QPointF max = maxPosition();
    return {axis(position.x(), max.x()), axis(position.y(), max.y())};
}

// --- The press

void Scroller::listenToStage(bool listen)
{
    const rt::Listener move(this, &Scroller::stageMouseMoveHandler);
    const rt::Listener up(this, &Scroller::stageMouseUpHandler);
    // The listeners come off the stage they were added to, which need not be the present one.
    // Removing first also means that a repeated call never registers them twice.
    if (const auto old = std::static_pointer_cast<StageRoot>(m_pressStage.lock())) {
        old->removeEventListener(MouseEvent::MOUSE_MOVE, move);
        old->removeEventListener(MouseEvent::MOUSE_UP, up);
    }
    m_pressStage.reset();
    if (listen && stage()) {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, move);
        stage()->addEventListener(MouseEvent::MOUSE_UP, up);
        m_pressStage = stage()->weak_from_this();
    }
}

void Scroller::mouseDownHandler(const std::shared_ptr<MouseEvent>& event)
{
    // The capture registration sees presses on descendants, the other one presses on the scroller itself.
    if (event->eventPhase() == rt::EventPhase::Bubbling || !m_viewport || !enabled())
        return;
    // A press that stops the moving content only catches it: it taps nothing.
    const bool wasMoving = settling();
    // settling() has to be read before this call, which resets the animation. m_interacting is
    // left alone: the caught content still belongs to the interaction already announced.
    stopAnimation();
    m_suppressClick = wasMoving;
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = QPointF(event->stageX, event->stageY);
    // Paging measures from here, so a swipe turns at most one page from where the press began.
    m_pressPosition = position();
    m_pressTarget = event->target();
    m_samples.clear();
    listenToStage(true);
}

void Scroller::startDrag(const QPointF& point)
{
    m_dragging = true;
    m_suppressClick = true;
    // The drag counts from the point where the slop was passed, not from the press, so the content
    // does not leap by the slop distance.
    m_dragOrigin = point;
    m_rawStart = unresist(position());
    // A drag that follows a caught fling continues the open interaction, so no second start is
    // sent.
    if (!m_interacting) {
        m_interacting = true;
        dispatchTouchInteraction(TouchInteractionEvent::TOUCH_INTERACTION_START);
    }
}

void Scroller::stageMouseMoveHandler(const std::shared_ptr<MouseEvent>& event)
{
    if (!m_pressed)
        return;
    const QPointF point(event->stageX, event->stageY);
    if (!m_dragging) {
        const QPointF travel = point - m_pressPoint;
        // Each axis counts only if it may scroll. A sideways move of 20 in a list that scrolls
        // only vertically starts nothing, which leaves the press to an outer scroller or to a tap.
        const bool horizontal = canScrollHorizontally() && std::abs(travel.x()) > DRAG_SLOP;
        const bool vertical = canScrollVertically() && std::abs(travel.y()) > DRAG_SLOP;
        if (!horizontal && !vertical)
            return;
        startDrag(point);
        if (!m_pressed)
            return; // a listener of the start ended the press
    }
    // Example: with a raw start of 100 and an origin at y 300, a pointer at y 280 gives 100 -
    // (-20) = 120.
    setPosition(resist(m_rawStart - (point - m_dragOrigin)));
    const std::int64_t now = rt::Loop::now();
    m_samples.push_back({now, point});
    // Old moves are dropped so that the speed reflects the end of the swipe, but two samples stay
    // so that there is still a pair to measure.
    while (m_samples.size() > 2 && now - m_samples.front().time > VELOCITY_WINDOW)
        m_samples.pop_front();
}

QPointF Scroller::releaseVelocity() const
{
    if (m_samples.size() < 2)
        return {};
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    const std::int64_t elapsed = last.time - first.time;
    // No elapsed time would divide by zero, and a pointer held still for longer than the window
    // before the release means no swipe. A pointer going from y 200 to y 150 in 50 ms gives a
    // velocity of +1.
    if (elapsed <= 0 || rt::Loop::now() - last.time > VELOCITY_WINDOW)
        return {};
    // The content moves against the pointer.
    return -(last.point - first.point) / static_cast<double>(elapsed);
}

void Scroller::stageMouseUpHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    if (!m_pressed)
        return;
    // Cleared before release(), whose end event may reach listeners that should find the press
    // over.
    m_pressed = false;
    listenToStage(false);
    if (!m_dragging) {
        // A press that caught the moving content: it rests there now.
        if (m_interacting)
            release({});
        return;
    }
    m_dragging = false;
    release(releaseVelocity());
}

void Scroller::clickHandler(const std::shared_ptr<MouseEvent>& event)
{
    // The capture registration stops the click before it reaches the pressed control. The flag is
    // used up by one click, and each new press sets it afresh.
    if (event->eventPhase() == rt::EventPhase::Bubbling || !m_suppressClick)
        return;
    m_suppressClick = false;
    event->stopImmediatePropagation();
}

void Scroller::touchInteractionStartHandler(const rt::EventPtr& event)
{
    const auto* touch = dynamic_cast<const TouchInteractionEvent*>(event.get());
    // The scroller's own start event comes back to this handler; relatedObject tells it apart from
    // that of another scroller.
    if (!touch || touch->relatedObject.lock().get() == this || !m_pressed)
        return;
    // Another scroller took the press over.
    m_pressed = false;
    m_dragging = false;
    listenToStage(false);
}

// --- After the release

void Scroller::release(const QPointF& velocity)
{
    const QPointF now = position();
    const QPointF max = maxPosition();
    // Content outside its range always springs back first, and the speed of the release is then
    // dropped. In range the clamp changes nothing, so target equals now and a fling stays
    // possible.
    QPointF target(std::clamp(now.x(), 0.0, max.x()), std::clamp(now.y(), 0.0, max.y()));
    if (m_pageScrollingEnabled)
        target = pageTarget(now, velocity);
    if (target != now) {
        animateTo(target);
        return;
    }
    const bool fast = std::hypot(velocity.x(), velocity.y()) >= MIN_FLING_VELOCITY;
    if (fast && !m_pageScrollingEnabled) {
        fling(velocity);
        return;
    }
    finishInteraction();
}

// With pages of 300 and a press at 300, a release at 380 with speed 0.5 goes to page 2, position
// 600; a slow release rounds 1.27 to page 1 and returns to 300.
QPointF Scroller::pageTarget(const QPointF& position, const QPointF& velocity) const
{
    const auto axis = [](double pos, double pressPos, double v, double page, double max) {
        if (page <= 0)
            return std::clamp(pos, 0.0, max);
        const double pressPage = std::round(pressPos / page);
        double index = std::round(pos / page);
        if (std::abs(v) >= MIN_FLING_VELOCITY)
            index = pressPage + (v > 0 ? 1 : -1);
        index = std::clamp(index, pressPage - 1, pressPage + 1);
        // The last page may be partial: a maximum of 700 gives ceil(2.33) = 3, and the final min
        // turns 900 into 700.
        const double lastPage = std::ceil(max / page);
        index = std::clamp(index, 0.0, lastPage);
        return std::min(index * page, max);
    };
    const QPointF max = maxPosition();
    return {canScrollHorizontally()
                ? axis(position.x(), m_pressPosition.x(), velocity.x(), m_viewport->width(), max.x())
                : position.x(),
            canScrollVertically() ? axis(position.y(), m_pressPosition.y(), velocity.y(), m_viewport->height(), max.y())
                                  : position.y()};
}

void Scroller::animateTo(const QPointF& target)
{
    m_animation = Animation::Settle;
    m_from = position();
    m_to = target;
    m_startTime = rt::Loop::now();
    // A listener that is already running is reused, since frame() looks at m_animation to see what
    // to do.
    if (m_frameHandle == 0)
        m_frameHandle = rt::Loop::addFrameListener(this, [this] { frame(); });
}

void Scroller::fling(const QPointF& velocity)
{
    m_animation = Animation::Fling;
    // An axis that may not scroll gets no speed; otherwise its share would keep the fling from
    // coming to rest while nothing moves.
    m_velocity = QPointF(canScrollHorizontally() ? velocity.x() : 0, canScrollVertically() ? velocity.y() : 0);
    // The fling moves in fractions; the window shows whole units.
    m_from = position();
    m_lastTime = rt::Loop::now();
    if (m_frameHandle == 0)
        m_frameHandle = rt::Loop::addFrameListener(this, [this] { frame(); });
}

void Scroller::frame()
{
    const std::int64_t now = rt::Loop::now();
    if (m_animation == Animation::Settle) {
        // Time decides the place, not the number of frames. Halfway from -20 to 0, at 150 ms, the
        // window is at -2.5, shown as -3.
        const double u = std::clamp(static_cast<double>(now - m_startTime) / SETTLE_DURATION, 0.0, 1.0);
        if (u >= 1) {
            setPosition(m_to, true);
            // Frames stop before the end is announced, so listeners see settling() as false and
            // may start a new movement.
            stopFrames();
            finishInteraction();
            return;
        }
        setPosition(m_from + (m_to - m_from) * easeOut(u));
        return;
    }
    if (m_animation == Animation::Fling) {
        const double elapsed = static_cast<double>(now - m_lastTime);
        m_lastTime = now;
        const QPointF max = maxPosition();
        QPointF next = m_from + m_velocity * elapsed;
        // The fling ends at an edge.
        if (next.x() < 0 || next.x() > max.x()) {
            next.setX(std::clamp(next.x(), 0.0, max.x()));
            // Only the axis that met its edge stops; the other one goes on by itself.
            m_velocity.setX(0);
        }
        if (next.y() < 0 || next.y() > max.y()) {
            next.setY(std::clamp(next.y(), 0.0, max.y()));
            m_velocity.setY(0);
        }
        m_from = next;
        // The decay is raised to the elapsed time, so the slowdown does not depend on the frame
        // rate. A frame of 16 ms keeps about 92% of the speed, and a fling at 1 unit per ms rests
        // after roughly 920 ms.
        m_velocity *= std::pow(FLING_DECAY, elapsed);
        const bool resting = std::hypot(m_velocity.x(), m_velocity.y()) < REST_VELOCITY;
        setPosition(next, resting || m_velocity.isNull());
        if (resting) {
            stopFrames();
            finishInteraction();
        }
    }
}

void Scroller::stopFrames()
{
    m_animation = Animation::None;
    if (m_frameHandle != 0) {
        rt::Loop::removeFrameListener(m_frameHandle);
        m_frameHandle = 0;
    }
}

void Scroller::stopAnimation()
{
    stopFrames();
}

void Scroller::finishInteraction()
{
    if (!m_interacting)
        return;
    // Cleared before the dispatch, so a listener that leads back here does not send a second end.
    m_interacting = false;
    dispatchTouchInteraction(TouchInteractionEvent::TOUCH_INTERACTION_END);
}

void Scroller::dispatchTouchInteraction(const QString& type)
{
    // The pressed object, while it is still inside; else the scroller itself.
    auto target = std::dynamic_pointer_cast<DisplayObject>(m_pressTarget.lock());
    if (!target || !target->isDescendantOf(this))
        target = self<DisplayObject>();
    auto event = rt::makeEvent<TouchInteractionEvent>(type);
    // Names the scroller that took the press, which is how other scrollers on the event's path
    // know to give way.
    event->relatedObject = weak_from_this();
    target->dispatchEvent(event);
}

} // namespace tk
