/*
 * Holds the open state of a drop-down and moves it on presses and stage resizes. Every change goes
 * through openDropDown or closeDropDown, which set m_open, start or stop listening on the stage
 * and then raise the event. The stage is found through the open button, which must be on one at
 * the moment of opening for outside presses and resizes to be noticed.
 */
#include "tk/controls/DropDownController.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/display/StageRoot.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"

namespace tk {

RT_DEFINE_CLASS(DropDownController, "tk.controls::DropDownController", b)
{
    b.base<rt::EventDispatcher>()
        .property("isOpen", &DropDownController::isOpen)
        .property("closeOnResize", &DropDownController::closeOnResize, &DropDownController::setCloseOnResize)
        .method("openDropDown", &DropDownController::openDropDown)
        .method("closeDropDown", [](DropDownController& c, const rt::ValueList& args) {
            c.closeDropDown(!args.empty() && args.front().toBoolean());
            return rt::Value();
        });
}

DropDownController::DropDownController() = default;

DropDownController::~DropDownController()
{
    // Both calls take this object's listeners off targets that may outlive it.
    watchStage(false);
    setOpenButton(nullptr);
}

void DropDownController::setOpenButton(DisplayObject* button)
{
    const rt::Listener down(this, &DropDownController::buttonDownHandler);
    if (DisplayObject* old = m_openButton.get())
        old->removeEventListener(MouseEvent::MOUSE_DOWN, down);
    m_openButton = rt::WeakRef<DisplayObject>(button);
    if (button)
        button->addEventListener(MouseEvent::MOUSE_DOWN, down);
}

void DropDownController::setDropDown(DisplayObject* dropDown)
{
    m_dropDown = rt::WeakRef<DisplayObject>(dropDown);
}

void DropDownController::openDropDown()
{
    if (m_open)
        return;
    // The state is set before the event goes out, so a listener sees isOpen as true and a nested
    // call returns at once.
    m_open = true;
    watchStage(true);
    dispatchEvent(rt::makeEvent<rt::Event>(OPEN));
}

void DropDownController::closeDropDown(bool /*commit*/)
{
    if (!m_open)
        return;
    m_open = false;
    watchStage(false);
    dispatchEvent(rt::makeEvent<rt::Event>(CLOSE));
}

void DropDownController::watchStage(bool watch)
{
    const rt::Listener down(this, &DropDownController::stageDownHandler);
    const rt::Listener resize(this, &DropDownController::stageResizeHandler);
    // The old stage is cleared first, so listeners are not left on two stages. Capture and plain
    // registrations are separate, hence two removals for one handler.
    if (StageRoot* stage = m_stage.get()) {
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, down, true);
        stage->removeEventListener(MouseEvent::MOUSE_DOWN, down);
        stage->removeEventListener(ComponentEvent::RESIZE, resize);
    }
    m_stage.reset();
    DisplayObject* button = m_openButton.get();
    StageRoot* stage = watch && button ? button->stage() : nullptr;
    if (!stage)
        return;
    // In the capture phase, so the stage hears a press before whatever is
    // pressed; and as the target, for a press on the bare stage.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, down, true);
    stage->addEventListener(MouseEvent::MOUSE_DOWN, down);
    stage->addEventListener(ComponentEvent::RESIZE, resize);
    m_stage = rt::WeakRef<StageRoot>(stage);
}

bool DropDownController::contains(const DisplayObject* outer, const rt::Object* target)
{
    // Walks up from the pressed object, so a press on a child counts as inside; a null outer gives
    // false.
    for (auto* node = dynamic_cast<const DisplayObject*>(target); outer && node; node = node->parent())
        if (node == outer)
            return true;
    return false;
}

void DropDownController::buttonDownHandler(const std::shared_ptr<MouseEvent>& /*event*/)
{
    if (m_open)
        closeDropDown(false);
    else
        openDropDown();
}

void DropDownController::stageDownHandler(const std::shared_ptr<MouseEvent>& event)
{
    const rt::Object* target = event->target().get();
    // The open button is left out because the stage hears the press first: closing here would let
    // buttonDownHandler find the drop-down closed and open it again.
    if (contains(m_openButton.get(), target) || contains(m_dropDown.get(), target))
        return;
    closeDropDown(false);
}

void DropDownController::stageResizeHandler(const rt::EventPtr& /*event*/)
{
    if (m_closeOnResize)
        closeDropDown(false);
}

} // namespace tk
