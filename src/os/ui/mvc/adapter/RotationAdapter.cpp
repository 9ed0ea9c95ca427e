/*
 * Runs the card flip of a view, started by rotate, playEffect or the press-and-leave gesture.
 * creationComplete records the starting direction, and comparing m_direction with it later tells
 * which face is showing. One flip runs from playEffect through initEffect to the effect's update
 * events, which swap the faces once, and to its end event, which reverses the direction. m_played
 * links these steps: it is cleared for each new flip and set by the swap.
 */
#include "os/ui/mvc/adapter/RotationAdapter.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/effects/Rotate3D.h"
#include "tk/events/EffectEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/skins/SkinnableComponent.h"

namespace os::ui::mvc::adapter {

using util::Changes;

namespace {
const rt::Logger& log()
{
    // Made on first use, so it does not depend on the order in which globals are initialised.
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("os.ui.mvc.adapter.RotationAdapter"));
    return logger;
}
} // namespace

RT_DEFINE_CLASS(RotationAdapter, "os.ui.mvc.adapter::RotationAdapter", b)
{
    b.base<ControllerAdapter>()
        .implements<IRotationAdapter>()
        .property("direction", &RotationAdapter::direction, &RotationAdapter::setDirection)
        .property("trigger", &RotationAdapter::trigger, &RotationAdapter::setTrigger)
        .property("rotatable", &RotationAdapter::rotatable, &RotationAdapter::setRotatable)
        .property("rotated", &RotationAdapter::rotated)
        .property("frontView", &RotationAdapter::frontView, &RotationAdapter::setFrontView)
        .property("backView", &RotationAdapter::backView, &RotationAdapter::setBackView)
        .method("rotate", &RotationAdapter::rotate)
        .method("playEffect", &RotationAdapter::playEffect)
        .method("creationComplete", &RotationAdapter::creationComplete);
}

RotationAdapter::RotationAdapter(const controller::IControllerPtr& controller)
{
    // Set here, not by the base: the base's constructor would not reach this
    // class's controllerChange, which moves the listener.
    if (controller)
        setController(controller);
}

RotationAdapter::~RotationAdapter() = default;

QString RotationAdapter::opposite(const QString& direction)
{
    if (direction == TOP_TO_BOTTOM)
        return BOTTOM_TO_TOP;
    if (direction == BOTTOM_TO_TOP)
        return TOP_TO_BOTTOM;
    if (direction == RIGHT_TO_LEFT)
        return LEFT_TO_RIGHT;
    // Also the answer for an unknown text. initEffect turns such a direction from 0 to 180 degrees
    // about the vertical axis, so the next flip, "rightToLeft", runs the same way back.
    return RIGHT_TO_LEFT;
}

// --- Values

void RotationAdapter::setDirection(const QString& direction)
{
    // Called at the end of each flip too, so listeners hear of every finished one. Setting another
    // direction by hand after creation changes what rotated() answers without turning the view.
    Changes::propertyChange(*this, m_direction, direction, QStringLiteral("direction"));
}

void RotationAdapter::setTrigger(const QString& trigger)
{
    Changes::propertyChange(*this, m_trigger, trigger, QStringLiteral("trigger"));
}

void RotationAdapter::setRotatable(bool rotatable)
{
    // Only a real change gets as far as the gesture, so setting the same value twice arms nothing
    // twice. Before the view exists armGesture does nothing, and creationComplete arms it later.
    if (Changes::propertyChange(*this, m_rotatable, rotatable, QStringLiteral("rotatable")) &&
        m_trigger == SWAP_TRIGGER)
        armGesture(rotatable);
}

bool RotationAdapter::rotated() const
{
    // The recorded direction is empty until creationComplete, so nothing counts as rotated before.
    // Starting from "leftToRight", one flip leaves "rightToLeft" and gives true; the second
    // restores "leftToRight" and gives false.
    return !m_initDirection.isEmpty() && m_direction != m_initDirection;
}

std::shared_ptr<tk::UIComponent> RotationAdapter::viewComponent() const
{
    return view().as<tk::UIComponent>();
}

std::shared_ptr<tk::UIComponent> RotationAdapter::face(const char* part) const
{
    // Only a skinnable view has parts to look up; for any other view the faces must come from the
    // setters.
    const auto skinnable = view().as<tk::SkinnableComponent>();
    return skinnable ? skinnable->partAs<tk::UIComponent>(QString::fromLatin1(part)) : nullptr;
}

std::shared_ptr<tk::UIComponent> RotationAdapter::frontView() const
{
    // A weak pointer that was never set counts as expired, so this one test covers the first read,
    // a face destroyed since, and a part that was not there at the last lookup.
    if (m_frontView.expired())
        m_frontView = face("mainGroup");
    return m_frontView.lock();
}

void RotationAdapter::setFrontView(const std::shared_ptr<tk::UIComponent>& view)
{
    // The comparison needs a shared pointer while the field is weak, hence the local copy.
    // Assigning null empties the field, so the next read looks up the skin's part again.
    auto held = frontView();
    if (Changes::propertyChange(*this, held, view, QStringLiteral("frontView")))
        m_frontView = view;
}

std::shared_ptr<tk::UIComponent> RotationAdapter::backView() const
{
    if (m_backView.expired())
        m_backView = face("layerGroup");
    return m_backView.lock();
}

void RotationAdapter::setBackView(const std::shared_ptr<tk::UIComponent>& view)
{
    auto held = backView();
    if (Changes::propertyChange(*this, held, view, QStringLiteral("backView")))
        m_backView = view;
}

// --- Wiring and creation

void RotationAdapter::controllerChange(const rt::EventPtr& event)
{
    ControllerAdapter::controllerChange(event);
    moveControllerListeners<RotationAdapter>(
        event, {{controller::Controller::CREATION_COMPLETE, &RotationAdapter::creationCompleteHandler}});
}

void RotationAdapter::creationCompleteHandler(const rt::EventPtr& event)
{
    // Removed before the work, so it runs once: a second run would record the current direction as
    // the starting one and hide the back even while it is showing.
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->removeEventListener(event->type(), rt::Listener(this, &RotationAdapter::creationCompleteHandler));
    creationComplete(event);
}

void RotationAdapter::creationComplete(const rt::EventPtr& /*event*/)
{
    const auto view = viewComponent();
    const auto front = frontView();
    const auto back = backView();
    for (const auto& object : {view, back, front})
        if (object) {
            // The middle is taken from the size at this moment, which is why this waits for
            // creation to complete: 200 by 100 gives the centre 100, 50. A later resize does not
            // move it here.
            object->setTransformX(object->width() / 2);
            object->setTransformY(object->height() / 2);
        }
    if (back)
        back->setVisible(false);
    m_initDirection = m_direction;
    if (back) {
        // The back is turned to cancel the view's angle at the end of the first flip.
        // "topToBottom" and "leftToRight" end at 180 degrees, and 180 + 180 is a full turn; the
        // other two end at 0, so the back stays unturned.
        if (m_direction == TOP_TO_BOTTOM)
            back->setRotationX(180);
        else if (m_direction == BOTTOM_TO_TOP)
            back->setRotationX(0);
        else if (m_direction == LEFT_TO_RIGHT)
            back->setRotationY(180);
        else if (m_direction == RIGHT_TO_LEFT)
            back->setRotationY(0);
    }
    // Only a rotatable view answers the gesture from its creation on.
    if (m_trigger == SWAP_TRIGGER && m_rotatable)
        armGesture(true);
}

// --- The flip

void RotationAdapter::rotate(const rt::Value& /*argument*/)
{
    // The argument plays no part. Since each flip ends by reversing the direction, repeated calls
    // turn the view there and back.
    playEffect(m_direction);
}

void RotationAdapter::initEffect(const QString& direction)
{
    m_played = false;
    // The old effect loses its listeners before it is replaced, so a late event from it cannot
    // swap the faces or reverse the direction again.
    if (m_effect) {
        m_effect->removeEventListener(tk::EffectEvent::EFFECT_UPDATE,
                                      rt::Listener(this, &RotationAdapter::effectUpdateHandler));
        m_effect->removeEventListener(tk::EffectEvent::EFFECT_END,
                                      rt::Listener(this, &RotationAdapter::effectEndHandler));
    }
    m_effect = rt::make<tk::Rotate3D>(viewComponent());
    // Leaves the turn to the transform centre that creationComplete set on the view.
    m_effect->setAutoCenterTransform(false);
    // The two directions of an axis cover the same half turn from opposite ends: "topToBottom"
    // goes from 0 to 180, and the "bottomToTop" that follows goes from 180 to 0, back to where the
    // view began.
    if (direction == TOP_TO_BOTTOM || direction == BOTTOM_TO_TOP) {
        const bool down = direction == TOP_TO_BOTTOM;
        m_effect->setAngleXFrom(down ? 0 : 180);
        m_effect->setAngleXTo(down ? 180 : 0);
    } else {
        const bool right = direction != RIGHT_TO_LEFT;
        m_effect->setAngleYFrom(right ? 0 : 180);
        m_effect->setAngleYTo(right ? 180 : 0);
    }
    m_effect->addEventListener(tk::EffectEvent::EFFECT_UPDATE,
                               rt::Listener(this, &RotationAdapter::effectUpdateHandler));
    m_effect->addEventListener(tk::EffectEvent::EFFECT_END, rt::Listener(this, &RotationAdapter::effectEndHandler));
}

void RotationAdapter::playEffect(const QString& direction)
{
    // A flip asked while one plays is ignored: two effects on one view would
    // fight over its angles and each end would reverse the direction.
    if (m_effect && m_effect->isPlaying())
        return;
    const auto view = viewComponent();
    if (!view)
        return;
    initEffect(direction);
    log().debug(QStringLiteral("rotate: transform centre {0},{1}"), view->transformX(), view->transformY());
    log().debug(QStringLiteral("rotate: width {0}, front {1}, back {2}"), view->width(),
                frontView() ? frontView()->width() : 0.0, backView() ? backView()->width() : 0.0);
    m_effect->play();
}

void RotationAdapter::effectUpdateHandler(const rt::EventPtr& /*event*/)
{
    // Time decides, not the angle, and the swap happens once, at the first update past the half.
    // With a duration of 500, an update at 250 is still ignored and one at 260 swaps.
    if (m_played || !m_effect || m_effect->playheadTime() <= m_effect->duration() / 2)
        return;
    const auto front = frontView();
    const auto back = backView();
    // The direction is reversed only at the end of the flip, so here it still tells where the flip
    // started: equal to the recorded one, the front is giving way to the back.
    if (m_direction == m_initDirection) {
        if (back)
            back->setVisible(true);
        if (front)
            front->setVisible(false);
    } else {
        if (front) {
            front->setVisible(true);
            if (m_initDirection == TOP_TO_BOTTOM)
                front->setRotationX(0);
        }
        if (back)
            back->setVisible(false);
    }
    m_played = true;
}

void RotationAdapter::effectEndHandler(const rt::EventPtr& /*event*/)
{
    // Reversed before the event goes out, so a "rotate" listener already reads the new direction
    // and the new rotated(). The event carries false when no update came past the half.
    setDirection(opposite(m_direction));
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(controller::Controller::ROTATE, m_played));
}

// --- The gesture

void RotationAdapter::armGesture(bool armed)
{
    const auto view = viewComponent();
    if (!view)
        return;
    const rt::Listener down(this, &RotationAdapter::mouseDownHandler);
    if (armed)
        view->addEventListener(tk::MouseEvent::MOUSE_DOWN, down);
    else {
        view->removeEventListener(tk::MouseEvent::MOUSE_DOWN, down);
        // A press may be waiting for its mouse-out; without this, leaving the view after disarming
        // could still flip it.
        view->removeEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &RotationAdapter::mouseOutHandler));
    }
}

void RotationAdapter::mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    if (const auto view = viewComponent())
        view->addEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &RotationAdapter::mouseOutHandler));
}

void RotationAdapter::mouseOutHandler(const std::shared_ptr<tk::MouseEvent>& event)
{
    const auto view = viewComponent();
    if (!view)
        return;
    // Each press gets one mouse-out, whatever the test below decides. If the pointer proves to be
    // still inside, the press is used up and a new one is needed.
    view->removeEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &RotationAdapter::mouseOutHandler));
    // Stage coordinates become the view's own, so the bounds run from 0 to its width and height
    // wherever it sits. In a view of 200 by 100, the point 210, 50 is outside, while 200, 100 on
    // the edge still counts as inside.
    const QPointF at = view->globalToLocal(QPointF(event->stageX, event->stageY));
    const bool outside = at.x() < 0 || at.x() > view->width() || at.y() < 0 || at.y() > view->height();
    // A button released inside the view leaves buttonDown false, so an ordinary click followed by
    // moving away does not flip.
    if (event->buttonDown && outside)
        rotate();
}

} // namespace os::ui::mvc::adapter
