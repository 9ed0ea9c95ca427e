/*
 * Runs one drag at a time, from doDrag() to the release of the mouse. doDrag() puts an image on
 * the stage, stores a DragSession in session() and lets it listen to the stage. Each mouse move
 * shifts the image, offers the drag to the components under the pointer and tells the accepted
 * one; the release drops, cleans up and reports to the initiator. Listeners of the drag events
 * answer through acceptDragDrop() and showFeedback(), which write into the stored session, where
 * the handlers read the answers back.
 */
#include "tk/input/DragManager.h"

#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"
#include "tk/events/DragEvent.h"
#include "tk/graphics/Graphics.h"
#include "tk/input/DragSource.h"

namespace tk {

namespace {

// The default image of a drag: a translucent box of the initiator's size.
class DragProxy : public UIComponent {
    RT_OBJECT
public:
    DragProxy(double width, double height)
    {
        setMouseEnabled(false);
        setMouseChildren(false);
        setWidth(width);
        setHeight(height);
    }

protected:
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        graphics().clear();
        graphics().lineStyle(1, 0x666666, 1);
        graphics().beginFill(0xCCCCCC, 1);
        graphics().drawRect(0, 0, width, height);
        graphics().endFill();
    }
};

// One drag under way: it listens to the stage until the release.
class DragSession : public rt::Object {
public:
    std::weak_ptr<UIComponent> initiator;
    DragSourcePtr source;
    UIComponentPtr image;
    std::weak_ptr<StageRoot> stage;
    // Distance from the image's top left corner to the pointer, fixed for the whole drag.
    QPointF imageOffset;
    // The component that took the drag; it receives the over, exit and drop events.
    std::weak_ptr<UIComponent> accepted;
    // The answer to the "drag enter" event being sent: acceptDragDrop() writes it and mouseMove()
    // reads it straight after.
    std::weak_ptr<UIComponent> candidate;
    // The object hit by the last search, used for comparison, so that a move within it does not
    // offer the drag again.
    rt::WeakRef<const DisplayObject> lastUnder;
    QString feedback = QStringLiteral("move");

    void start(StageRoot& onStage)
    {
        stage = onStage.self<StageRoot>();
        onStage.addEventListener(MouseEvent::MOUSE_MOVE, rt::Listener(this, &DragSession::mouseMove));
        onStage.addEventListener(MouseEvent::MOUSE_UP, rt::Listener(this, &DragSession::mouseUp));
    }
    void mouseMove(const std::shared_ptr<MouseEvent>& event);
    void mouseUp(const std::shared_ptr<MouseEvent>& event);
    void finish();
    DragEventPtr makeEvent(const QString& type, const DisplayObject* target, const MouseEvent& mouse) const;
};

// The strong reference here keeps the session alive between mouse events; an empty one means no
// drag is under way.
std::shared_ptr<DragSession>& session()
{
    static std::shared_ptr<DragSession> current;
    return current;
}

} // namespace

RT_DEFINE_CLASS(DragProxy, "tk.input::DragProxy", b)
{
    b.base<UIComponent>().noFactory();
}

DragEventPtr DragSession::makeEvent(const QString& type, const DisplayObject* target, const MouseEvent& mouse) const
{
    auto event = rt::make<DragEvent>(type, false, type == DragEvent::DRAG_ENTER || type == DragEvent::DRAG_OVER,
                                     initiator.lock(), source);
    event->action = feedback;
    event->stageX = mouse.stageX;
    event->stageY = mouse.stageY;
    // Without a target the local point is (0, 0).
    const QPointF local = target ? target->globalToLocal(QPointF(mouse.stageX, mouse.stageY)) : QPointF();
    event->localX = local.x();
    event->localY = local.y();
    event->ctrlKey = mouse.ctrlKey;
    event->altKey = mouse.altKey;
    event->shiftKey = mouse.shiftKey;
    event->buttonDown = mouse.buttonDown;
    return event;
}

void DragSession::mouseMove(const std::shared_ptr<MouseEvent>& event)
{
    // A listener called below may cause the session to be released; this keeps it alive until the
    // handler returns.
    const auto keepAlive = shared_from_this();
    const auto onStage = stage.lock();
    if (!onStage)
        return;
    if (image)
        image->move(event->stageX - imageOffset.x(), event->stageY - imageOffset.y());
    DisplayObject* under = onStage->findMouseTarget(QPointF(event->stageX, event->stageY));
    // A null `under` has to enter as well: `lastUnder` also reads as null once its object is gone,
    // and comparing alone would then skip the exit event when the pointer leaves for an empty
    // spot.
    if (!under || under != lastUnder.get()) {
        lastUnder = rt::WeakRef<const DisplayObject>(under);
        const auto before = accepted.lock();
        UIComponentPtr found;
        for (DisplayObject* object = under; object && !found; object = object->parent()) {
            auto* component = dynamic_cast<UIComponent*>(object);
            if (!component)
                continue;
            // The walk goes upwards and ends at the component that already holds the drag, which
            // gets no second enter event. Components below it are asked first, so a child can take
            // the drag over from its parent.
            if (component == before.get()) {
                found = before;
                break;
            }
            // Cleared before each offer, so that an answer given to one component is not taken for
            // the next one's.
            candidate.reset();
            component->dispatchEvent(makeEvent(DragEvent::DRAG_ENTER, component, *event));
            // An acceptance counts only if the component asked is the one named; naming another
            // has no effect.
            if (const auto taker = candidate.lock(); taker && taker.get() == component)
                found = taker;
        }
        // The old target hears of the exit after the new one's enter event, and dropTarget() still
        // returns the old one meanwhile.
        if (before && before != found)
            before->dispatchEvent(makeEvent(DragEvent::DRAG_EXIT, before.get(), *event));
        accepted = found;
    }
    // Also sent on the very move that brought the acceptance, right after the enter event.
    if (const auto target = accepted.lock())
        target->dispatchEvent(makeEvent(DragEvent::DRAG_OVER, target.get(), *event));
}

void DragSession::mouseUp(const std::shared_ptr<MouseEvent>& event)
{
    const auto keepAlive = shared_from_this();
    // A drop needs both a target and a feedback other than "none". Otherwise the feedback becomes
    // "none", which the initiator then reads as the `action` of the completion event.
    if (const auto target = accepted.lock(); target && feedback != QStringLiteral("none"))
        target->dispatchEvent(makeEvent(DragEvent::DRAG_DROP, target.get(), *event));
    else
        feedback = QStringLiteral("none");
    // Ends the drag before the initiator is told, so isDragging() is already false for its
    // listeners and they can start another.
    finish();
    if (const auto from = initiator.lock())
        from->dispatchEvent(makeEvent(DragEvent::DRAG_COMPLETE, from.get(), *event));
}

void DragSession::finish()
{
    if (const auto onStage = stage.lock()) {
        onStage->removeEventListener(MouseEvent::MOUSE_MOVE, rt::Listener(this, &DragSession::mouseMove));
        onStage->removeEventListener(MouseEvent::MOUSE_UP, rt::Listener(this, &DragSession::mouseUp));
    }
    if (image && image->parentPtr())
        image->parentPtr()->removeChild(image);
    image.reset();
    // Empties the slot only if it still holds this session. That may drop the last stored
    // reference, so the caller must hold one of its own, as mouseUp() does.
    if (session().get() == this)
        session().reset();
}

bool DragManager::isDragging()
{
    return static_cast<bool>(session());
}

void DragManager::doDrag(const UIComponentPtr& dragInitiator, const DragSourcePtr& dragSource,
                         const std::shared_ptr<MouseEvent>& mouseEvent, const UIComponentPtr& dragImage, double xOffset,
                         double yOffset, double imageAlpha)
{
    // A second drag is ignored while one runs. The initiator must be on a stage, as the image and
    // the listeners go there.
    if (isDragging() || !dragInitiator || !dragInitiator->stage())
        return;
    StageRoot& stage = *dragInitiator->stage();
    auto drag = std::make_shared<DragSession>();
    drag->initiator = dragInitiator;
    drag->source = dragSource ? dragSource : rt::make<DragSource>();
    drag->image = dragImage ? dragImage
                            : std::static_pointer_cast<UIComponent>(
                                  rt::make<DragProxy>(dragInitiator->width(), dragInitiator->height()));
    // The image lies under the pointer, so it must not take the mouse, or findMouseTarget() would
    // hit it and not the component beneath. This covers images passed in by the caller too.
    drag->image->setMouseEnabled(false);
    drag->image->setMouseChildren(false);
    drag->image->setAlpha(imageAlpha);
    // The image starts over the initiator and keeps its distance to the pointer.
    const QPointF origin = dragInitiator->localToGlobal(QPointF(xOffset, yOffset));
    const QPointF pointer = mouseEvent ? QPointF(mouseEvent->stageX, mouseEvent->stageY) : origin;
    // With the origin at (100, 50) and the pointer at (130, 70) the offset is (30, 20), so a move
    // to (200, 100) puts the image at (170, 80). Without a mouse event the offset is zero and the
    // image's corner follows the pointer.
    drag->imageOffset = pointer - origin;
    stage.addChild(drag->image);
    drag->image->move(origin.x(), origin.y());
    session() = drag;
    drag->start(stage);
}

void DragManager::acceptDragDrop(const UIComponentPtr& target)
{
    // Takes effect only during an enter event, since mouseMove() clears the candidate before each
    // offer.
    if (const auto& drag = session())
        drag->candidate = target;
}

void DragManager::showFeedback(const QString& feedback)
{
    // The value stays until the next call and goes out as the `action` of the drag events that
    // follow.
    if (const auto& drag = session())
        drag->feedback = feedback;
}

QString DragManager::getFeedback()
{
    const auto& drag = session();
    return drag ? drag->feedback : QStringLiteral("none");
}

UIComponentPtr DragManager::dragImage()
{
    const auto& drag = session();
    return drag ? drag->image : nullptr;
}

UIComponentPtr DragManager::dropTarget()
{
    const auto& drag = session();
    // Null as well when the accepted component no longer exists.
    return drag ? drag->accepted.lock() : nullptr;
}

} // namespace tk
