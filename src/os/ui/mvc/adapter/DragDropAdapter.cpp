/*
 * Turns mouse input on the controller's view into drags and passes drag questions to the view
 * itself. A press arms a move listener; the first move builds the source and the event, asks the
 * view through dragStart, and only then starts the drag. On the receiving side, enter and drop
 * events are checked against the drag's initiator before the view is asked. The two flags decide
 * which listeners are attached, and the static helpers read and write drag data from either an
 * event or its source.
 */
#include "os/ui/mvc/adapter/DragDropAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "tk/core/UIComponent.h"
#include "tk/events/DragEvent.h"
#include "tk/input/DragManager.h"
#include "tk/input/DragSource.h"

namespace os::ui::mvc::adapter {

using util::Changes;

namespace {
// The format argument of the scripted calls: "data" when missing.
QString formatArgument(const rt::ValueList& arguments, std::size_t index)
{
    // The index depends on the call: getDragData has its format second and setDragData third. A
    // scripted getDragData with one argument therefore reads index 1, finds nothing and uses
    // "data".
    const rt::Value format = rt::argumentOr(arguments, index);
    return format.isNullish() ? DragDropAdapter::DATA : format.toString();
}
} // namespace

RT_DEFINE_CLASS(DragDropAdapter, "os.ui.mvc.adapter::DragDropAdapter", b)
{
    // The cast picks the one-argument setDragData, which sets the property, from the two
    // overloads. The static helpers are wrapped in lambdas that unpack the argument list and
    // ignore the adapter they are called on.
    b.base<ControllerAdapter>()
        .implements<IDragDropAdapter>()
        .property("draggable", &DragDropAdapter::draggable, &DragDropAdapter::setDraggable)
        .property("droppable", &DragDropAdapter::droppable, &DragDropAdapter::setDroppable)
        .property("dragData", &DragDropAdapter::dragData,
                  static_cast<void (DragDropAdapter::*)(const rt::Value&)>(&DragDropAdapter::setDragData))
        .method("getDragData",
                [](DragDropAdapter&, const rt::ValueList& a) {
                    return DragDropAdapter::getDragData(rt::argumentOr(a, 0), formatArgument(a, 1));
                })
        .method("setDragData",
                [](DragDropAdapter&, const rt::ValueList& a) {
                    DragDropAdapter::setDragData(rt::argumentOr(a, 0), rt::argumentOr(a, 1), formatArgument(a, 2));
                    return rt::Value();
                })
        .method("getDragDataOfList",
                [](DragDropAdapter&, const rt::ValueList& a) {
                    return rt::toValue(DragDropAdapter::getDragDataOfList(rt::argumentOr(a, 0)));
                })
        .method("dragStart", &DragDropAdapter::dragStart)
        .method("dragEnter", &DragDropAdapter::dragEnter)
        .method("dragDrop", &DragDropAdapter::dragDrop);
}

DragDropAdapter::DragDropAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

DragDropAdapter::~DragDropAdapter() = default;

std::shared_ptr<tk::UIComponent> DragDropAdapter::component() const
{
    // Null when there is no controller, no view, or a view that is not a UIComponent; the callers
    // test for it.
    return view().as<tk::UIComponent>();
}

void DragDropAdapter::setDraggable(bool draggable)
{
    // Stopping on an unchanged value keeps the listeners from being attached a second time.
    if (!Changes::propertyChange(*this, m_draggable, draggable, QStringLiteral("draggable")))
        return;
    const auto component = this->component();
    // The view must exist by now: without a component the flag has changed, but no listener is
    // attached by this call.
    if (!component)
        return;
    // Listeners are built afresh in each call, so removal relies on naming the same object and
    // method as the registration did.
    const rt::Listener down(this, &DragDropAdapter::mouseDownHandler);
    const rt::Listener start(this, &DragDropAdapter::dragStartHandler);
    if (draggable) {
        component->addEventListener(tk::MouseEvent::MOUSE_DOWN, down);
        component->addEventListener(tk::DragEvent::DRAG_START, start);
    } else {
        component->removeEventListener(tk::MouseEvent::MOUSE_DOWN, down);
        // A press may have armed the move listener just before dragging is switched off; left in
        // place, it could still start a drag.
        component->removeEventListener(tk::MouseEvent::MOUSE_MOVE,
                                       rt::Listener(this, &DragDropAdapter::mouseMoveHandler));
        component->removeEventListener(tk::DragEvent::DRAG_START, start);
    }
}

void DragDropAdapter::setDroppable(bool droppable)
{
    if (!Changes::propertyChange(*this, m_droppable, droppable, QStringLiteral("droppable")))
        return;
    const auto component = this->component();
    if (!component)
        return;
    const rt::Listener enter(this, &DragDropAdapter::dragEnterHandler);
    const rt::Listener drop(this, &DragDropAdapter::dragDropHandler);
    if (droppable) {
        component->addEventListener(tk::DragEvent::DRAG_ENTER, enter);
        component->addEventListener(tk::DragEvent::DRAG_DROP, drop);
    } else {
        component->removeEventListener(tk::DragEvent::DRAG_ENTER, enter);
        component->removeEventListener(tk::DragEvent::DRAG_DROP, drop);
    }
}

void DragDropAdapter::setDragData(const rt::Value& dragData)
{
    Changes::propertyChange(*this, m_dragData, dragData, QStringLiteral("dragData"));
}

// --- Drag data

std::shared_ptr<tk::DragSource> DragDropAdapter::sourceOf(const rt::Value& sourceOrEvent)
{
    // The event is tried first because it only carries the source. Anything that is neither an
    // event nor a source gives null, which the helpers treat as no data.
    if (const auto event = sourceOrEvent.as<tk::DragEvent>())
        return event->dragSource;
    return sourceOrEvent.as<tk::DragSource>();
}

rt::Value DragDropAdapter::getDragData(const rt::Value& sourceOrEvent, const QString& format)
{
    const auto source = sourceOf(sourceOrEvent);
    // The format is checked before the data is asked for, so an absent format reads as null.
    return source && source->hasFormat(format) ? source->dataForFormat(format) : rt::Value::null();
}

void DragDropAdapter::setDragData(const rt::Value& sourceOrEvent, const rt::Value& data, const QString& format)
{
    if (const auto source = sourceOf(sourceOrEvent))
        source->addData(data, format);
}

std::shared_ptr<rt::Vector> DragDropAdapter::getDragDataOfList(const rt::Value& sourceOrEvent)
{
    // Null when the format is absent or its data is not a Vector, so callers must test the result.
    return getDragData(sourceOrEvent, ITEMS_BY_INDEX).as<rt::Vector>();
}

// --- The component's answers

bool DragDropAdapter::dragStart(const std::shared_ptr<tk::DragEvent>& event)
{
    // A view that is not IDraggable answers false, so setting the flag alone does not make it
    // start drags. dragEnter follows the same rule with IDroppable.
    const auto draggable = std::dynamic_pointer_cast<core::IDraggable>(component());
    return draggable && draggable->dragStart(event);
}

bool DragDropAdapter::dragEnter(const std::shared_ptr<tk::DragEvent>& event)
{
    const auto droppable = std::dynamic_pointer_cast<core::IDroppable>(component());
    return droppable && droppable->dragEnter(event);
}

void DragDropAdapter::dragDrop(const std::shared_ptr<tk::DragEvent>& event)
{
    if (const auto droppable = std::dynamic_pointer_cast<core::IDroppable>(component()))
        droppable->dragDrop(event);
}

// --- Listeners

void DragDropAdapter::mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    // The press alone starts nothing, so a plain click stays a click; the decision waits for a
    // move.
    if (const auto component = this->component())
        component->addEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &DragDropAdapter::mouseMoveHandler));
}

void DragDropAdapter::mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& event)
{
    const auto component = this->component();
    if (!component)
        return;
    // Only the first move after a press decides.
    component->removeEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &DragDropAdapter::mouseMoveHandler));
    // A press released without a move leaves the listener armed. The next move then arrives with
    // the button up and ends here, already disarmed.
    if (!event->buttonDown)
        return;
    // The source is created before the view is asked and travels in the event, so the view can
    // fill it while answering.
    auto source = rt::make<tk::DragSource>();
    auto start = rt::makeEvent<tk::DragEvent>(tk::DragEvent::DRAG_START, false, false, component, source);
    // The position is that of the move and not of the press: pressed at x 10 and first moved to
    // 13, the event says 13.
    start->stageX = event->stageX;
    start->stageY = event->stageY;
    start->localX = event->localX;
    start->localY = event->localY;
    start->buttonDown = true;
    // On a refusal the source and the event are simply dropped: no drag begins and no DRAG_START
    // is dispatched.
    if (!dragStart(start))
        return;
    // Added only once the view has agreed, under the format that getDragData reads when a script
    // names none.
    if (!m_dragData.isNullish())
        source->addData(m_dragData, DATA);
    // The drag is started before DRAG_START is dispatched, so listeners of that event run after
    // doDrag has been called.
    tk::DragManager::doDrag(component, source, event);
    component->dispatchEvent(start);
}

void DragDropAdapter::dragStartHandler(const std::shared_ptr<tk::DragEvent>& event)
{
    // The DRAG_START that mouseMoveHandler dispatches arrives here too, so the view's dragStart is
    // asked again for that drag. The answer is not used, as the drag has already been started.
    dragStart(event);
}

void DragDropAdapter::dragEnterHandler(const std::shared_ptr<tk::DragEvent>& event)
{
    const auto component = this->component();
    // A child's enter comes up here too; the drag manager asks the component itself in turn.
    if (!component || event->eventPhase() == rt::EventPhase::Bubbling || event->dragInitiator() == component)
        return;
    // Acceptance depends on the view's answer; after a false one, this handler does not offer the
    // component as a target.
    if (dragEnter(event))
        tk::DragManager::acceptDragDrop(component);
}

void DragDropAdapter::dragDropHandler(const std::shared_ptr<tk::DragEvent>& event)
{
    const auto component = this->component();
    // The initiator is tested again because the drop is a separate event and does not pass through
    // the check made on entering.
    if (!component || event->dragInitiator() == component)
        return;
    dragDrop(event);
}

} // namespace os::ui::mvc::adapter
