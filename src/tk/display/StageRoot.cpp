/*
 * Turns raw pointer, gesture and key input into events on the display list, and keeps the state
 * that must last between calls: focus, hover target, last press and last click. Down, move, up and
 * wheel store the position, find the innermost target and settle the out and over events before
 * sending their own. The remembered objects are held weakly, so the stage keeps none of them
 * alive. Resizing, layout and paint requests also pass through here, with the actual painting left
 * to callbacks.
 */
#include "tk/display/StageRoot.h"

#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/UIComponent.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/native/NativeOverlayHost.h"
#include "tk/styles/StyleManager.h"

#include <QVarLengthArray>

#include <cmath>

namespace tk {

RT_DEFINE_CLASS(StageRoot, "tk.display::StageRoot", b)
{
    b.base<DisplayObjectContainer>()
        .property("stageWidth", &StageRoot::stageWidth)
        .property("stageHeight", &StageRoot::stageHeight)
        .property("orientation", &StageRoot::orientation)
        .property("focus", [](const StageRoot& s) { return s.focus() ? s.focus()->self<DisplayObject>() : nullptr; });
}

StageRoot::StageRoot()
{
    // The stage is its own stage: insertChild reads stage() to pass it on, so children added here
    // count as on stage.
    m_stage = this;
    StyleManager::getInstance().addStage(this);
}

StageRoot::~StageRoot()
{
    StyleManager::getInstance().removeStage(this);
}

void StageRoot::setStageSize(double width, double height)
{
    if (m_stageWidth == width && m_stageHeight == height)
        return;
    m_stageWidth = width;
    m_stageHeight = height;
    setSizeInternal(width, height);
    for (const auto& child : children())
        if (auto* component = dynamic_cast<UIComponent*>(child.get()))
            component->invalidateSize();
    if (hasEventListener(QStringLiteral("resize")))
        dispatchEvent(rt::makeEvent(QStringLiteral("resize")));
    requestPaint();
}

QString StageRoot::orientation() const
{
    // A square stage counts as portrait.
    return m_stageWidth > m_stageHeight ? QStringLiteral("landscape") : QStringLiteral("portrait");
}

void StageRoot::childAdded(DisplayObject* child)
{
    // Components put straight on the stage start their life cycle here; a
    // component parent does that for its own children.
    if (auto* component = dynamic_cast<UIComponent*>(child))
        component->initialize();
}

// Bare areas belong to the stage too, so a point that no child claims still finds a target.
bool StageRoot::hitTestLocal(const QPointF& /*local*/) const
{
    return true;
}

// --- Focus

DisplayObject* StageRoot::focus() const
{
    return m_focus.get();
}

void StageRoot::setFocus(const DisplayObjectPtr& object)
{
    // An object elsewhere (another stage, off stage) cannot hold this stage's focus.
    if (object && object->stage() != this)
        return;
    DisplayObject* old = focus();
    if (old == object.get())
        return;
    // Held strongly, so the old object survives its own focusOut listeners and can be named as the
    // related object of focusIn.
    const rt::ObjectPtr oldPtr = old ? old->weak_from_this().lock() : nullptr;
    // Stored before either event, so listeners that read focus() already see the new owner. A null
    // object clears the focus and sends focusOut alone.
    m_focus = rt::WeakRef<DisplayObject>(object);
    if (old && old->willTrigger(FocusEvent::FOCUS_OUT)) {
        auto e = rt::makeEvent<FocusEvent>(FocusEvent::FOCUS_OUT);
        e->relatedObject = object;
        old->dispatchEvent(e);
    }
    if (object && object->willTrigger(FocusEvent::FOCUS_IN)) {
        auto e = rt::makeEvent<FocusEvent>(FocusEvent::FOCUS_IN);
        e->relatedObject = oldPtr;
        object->dispatchEvent(e);
    }
}

void StageRoot::objectLeftStage(DisplayObject* object)
{
    // Both links are dropped silently: no focusOut, mouseOut or rollOut is sent from here.
    if (m_focus.refersTo(object))
        m_focus.reset();
    if (m_overTarget.refersTo(object))
        m_overTarget.reset();
}

// --- Pointer input

DisplayObject* StageRoot::targetAt(const QPointF& point)
{
    DisplayObject* target = findMouseTargetLocal(point);
    // The search can give null, for instance when the stage is hidden; the fallback spares callers
    // a null check.
    return target ? target : this;
}

void StageRoot::dispatchMouse(DisplayObject* target, const QString& type, int modifiers, int delta,
                              DisplayObject* related)
{
    // Roll events go to one object without bubbling, so only its own listeners matter; for the
    // others willTrigger also looks along the display list.
    const bool bubbles = type != MouseEvent::ROLL_OVER && type != MouseEvent::ROLL_OUT;
    if (bubbles ? !target->willTrigger(type) : !target->hasEventListener(type))
        return;
    const QPointF local = target->globalToLocal(m_pointer);
    auto e = rt::makeEvent<MouseEvent>(type, bubbles, false, local.x(), local.y(), (modifiers & Control) != 0,
                                       (modifiers & Alt) != 0, (modifiers & Shift) != 0, m_buttonDown, delta);
    e->stageX = m_pointer.x();
    e->stageY = m_pointer.y();
    if (related)
        e->relatedObject = related->weak_from_this();
    target->dispatchEvent(e);
}

void StageRoot::updatePointerTarget(DisplayObject* target, int modifiers)
{
    DisplayObject* old = m_overTarget.get();
    if (old == target)
        return;
    const rt::ObjectPtr keepOld = old ? old->weak_from_this().lock() : nullptr;
    const rt::ObjectPtr keepNew = target ? target->weak_from_this().lock() : nullptr;
    // Recorded first, so that a nested call from a listener compares with the new target.
    m_overTarget = rt::WeakRef<DisplayObject>(target);

    // Moving from A to its sibling B sends mouseOut and rollOut to A, then mouseOver and rollOver
    // to B. Their parent gets no roll event of its own, since the pointer did not leave it.
    if (old) {
        dispatchMouse(old, MouseEvent::MOUSE_OUT, modifiers, 0, target);
        // Roll out of every object the pointer left, innermost first.
        for (DisplayObject* d = old; d && !(target && target->isDescendantOf(d)); d = d->parent())
            dispatchMouse(d, MouseEvent::ROLL_OUT, modifiers, 0, target);
    }
    if (target) {
        dispatchMouse(target, MouseEvent::MOUSE_OVER, modifiers, 0, old);
        // Roll over every object the pointer entered, outermost first.
        QVarLengthArray<DisplayObject*, 16> entered;
        // The chain is collected before the first rollOver, as a listener may change the tree; it
        // runs upwards and is then sent in reverse.
        for (DisplayObject* d = target; d && !(old && old->isDescendantOf(d)); d = d->parent())
            entered.append(d);
        for (qsizetype i = entered.size() - 1; i >= 0; --i)
            dispatchMouse(entered[i], MouseEvent::ROLL_OVER, modifiers, 0, old);
    }
}

void StageRoot::mouseDown(double stageX, double stageY, int modifiers)
{
    // A listener may release the last reference to the stage, which must survive until the call
    // returns.
    const auto keepAlive = weak_from_this().lock();
    m_pointer = QPointF(stageX, stageY);
    m_buttonDown = true;
    DisplayObject* target = targetAt(m_pointer);
    updatePointerTarget(target, modifiers);
    m_downTarget = target->weak_from_this();
    m_downPoint = m_pointer;
    m_downTime = rt::Loop::now();
    // A press gives the focus to the nearest component that takes it.
    for (DisplayObject* d = target; d; d = d->parent()) {
        // Disabled or unfocusable components are passed over in favour of an ancestor. With no
        // taker the focus stays where it was.
        auto* component = dynamic_cast<UIComponent*>(d);
        if (component && component->focusEnabled() && component->enabled()) {
            setFocus(component->self<DisplayObject>());
            break;
        }
    }
    dispatchMouse(target, MouseEvent::MOUSE_DOWN, modifiers);
}

void StageRoot::mouseMove(double stageX, double stageY, bool buttonDown, int modifiers)
{
    const auto keepAlive = weak_from_this().lock();
    m_pointer = QPointF(stageX, stageY);
    m_buttonDown = buttonDown;
    DisplayObject* target = targetAt(m_pointer);
    updatePointerTarget(target, modifiers);
    dispatchMouse(target, MouseEvent::MOUSE_MOVE, modifiers);
}

void StageRoot::mouseUp(double stageX, double stageY, int modifiers)
{
    const auto keepAlive = weak_from_this().lock();
    m_pointer = QPointF(stageX, stageY);
    m_buttonDown = false;
    DisplayObject* target = targetAt(m_pointer);
    const rt::ObjectPtr keepTarget = target->weak_from_this().lock();
    updatePointerTarget(target, modifiers);
    dispatchMouse(target, MouseEvent::MOUSE_UP, modifiers);

    const rt::ObjectPtr down = m_downTarget.lock();
    m_downTarget.reset();
    // The swipe belongs to the object pressed, wherever the release lands, provided it is still on
    // this stage.
    if (auto* pressed = dynamic_cast<DisplayObject*>(down.get()); pressed && pressed->stage() == this)
        dispatchSwipe(pressed);
    // A click needs press and release on the same object, and that object must not have left the
    // stage in the listeners just run.
    if (down.get() != target || target->stage() != this)
        return;
    const std::int64_t now = rt::Loop::now();
    const bool second = m_lastClickTarget.lock().get() == target && now - m_lastClickTime <= DOUBLE_CLICK_INTERVAL;
    if (second && target->doubleClickEnabled()) {
        // Forgetting the target makes a third quick click start a new pair: click, doubleClick,
        // click.
        m_lastClickTarget.reset();
        dispatchMouse(target, MouseEvent::DOUBLE_CLICK, modifiers);
        return;
    }
    m_lastClickTarget = target->weak_from_this();
    m_lastClickTime = now;
    dispatchMouse(target, MouseEvent::CLICK, modifiers);
}

void StageRoot::dispatchSwipe(DisplayObject* pressed)
{
    const QPointF stroke = m_pointer - m_downPoint;
    const bool quick = rt::Loop::now() - m_downTime <= SWIPE_MAX_DURATION;
    // The stroke must be at least twice as wide as high: 100 by 40 passes that test, as 80 is
    // below 100, while 100 by 60 fails with 120.
    const bool sideways =
        std::abs(stroke.x()) >= SWIPE_MIN_DISTANCE && std::abs(stroke.y()) * 2 <= std::abs(stroke.x());
    if (!quick || !sideways || !pressed->willTrigger(TransformGestureEvent::GESTURE_SWIPE))
        return;
    const QPointF local = pressed->globalToLocal(m_downPoint);
    auto e = rt::makeEvent<TransformGestureEvent>(TransformGestureEvent::GESTURE_SWIPE, true, false, local.x(),
                                                  local.y(), stroke.x() > 0 ? 1 : -1, 0);
    e->stageX = m_downPoint.x();
    e->stageY = m_downPoint.y();
    pressed->dispatchEvent(e);
}

void StageRoot::mouseWheel(double stageX, double stageY, int delta, int modifiers)
{
    const auto keepAlive = weak_from_this().lock();
    m_pointer = QPointF(stageX, stageY);
    DisplayObject* target = targetAt(m_pointer);
    updatePointerTarget(target, modifiers);
    dispatchMouse(target, MouseEvent::MOUSE_WHEEL, modifiers, delta);
}

void StageRoot::zoomGesture(double stageX, double stageY, double scaleX, double scaleY)
{
    const auto keepAlive = weak_from_this().lock();
    // Zooming moves the stored pointer but sends no over or out events; those follow with the next
    // mouse call.
    m_pointer = QPointF(stageX, stageY);
    DisplayObject* target = targetAt(m_pointer);
    if (!target)
        return;
    const auto held = target->weak_from_this().lock();
    const QPointF local = target->globalToLocal(m_pointer);
    auto e = rt::makeEvent<TransformGestureEvent>(TransformGestureEvent::GESTURE_ZOOM, true, false, local.x(),
                                                  local.y(), 0, 0);
    e->stageX = stageX;
    e->stageY = stageY;
    e->scaleX = scaleX;
    e->scaleY = scaleY;
    target->dispatchEvent(e);
}

void StageRoot::mouseLeave()
{
    const auto keepAlive = weak_from_this().lock();
    // No new target means that the old one and its ancestors get their out events, up to the stage
    // itself. They carry the last known position.
    updatePointerTarget(nullptr, NoModifier);
}

// --- Keys

bool StageRoot::dispatchKey(const QString& type, std::uint32_t keyCode, std::uint32_t charCode, int modifiers)
{
    const auto keepAlive = weak_from_this().lock();
    DisplayObject* target = focus();
    if (!target)
        target = this;
    // With no listener nothing can cancel the key, so the answer is true without an event.
    if (!target->willTrigger(type))
        return true;
    // Cancelable, so that a listener can keep the back key from leaving the app.
    auto e = rt::makeEvent<KeyboardEvent>(type, true, true, charCode, keyCode, (modifiers & Control) != 0,
                                          (modifiers & Alt) != 0, (modifiers & Shift) != 0);
    return target->dispatchEvent(e);
}

bool StageRoot::keyDown(std::uint32_t keyCode, std::uint32_t charCode, int modifiers)
{
    return dispatchKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
}

bool StageRoot::keyUp(std::uint32_t keyCode, std::uint32_t charCode, int modifiers)
{
    return dispatchKey(KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

// --- Painting

void StageRoot::requestPaint()
{
    // Not coalesced with the paint: a stage without a shown window never paints.
    if (m_overlayHost)
        m_overlayHost->scheduleSync();
    if (m_paintPending)
        return;
    // Set before the callback, so a request made from inside it returns above.
    m_paintPending = true;
    if (m_paintRequested)
        m_paintRequested();
}

void StageRoot::updateAfterEvent()
{
    LayoutManager& manager = LayoutManager::getInstance();
    // Layout is brought up to date first so that the paint shows it; during a running validation
    // it is left alone, as validateNow would re-enter.
    if (!manager.isValidating() && manager.isInvalid())
        manager.validateNow();
    requestPaint();
    if (m_paintNow)
        m_paintNow();
}

} // namespace tk
