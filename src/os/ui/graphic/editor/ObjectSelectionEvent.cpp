/*
 * Registers the selection event with the runtime as a subclass of the kernel's SelectionEvent and
 * hands all constructor arguments on to that base, adding no state of its own.
 */
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"

#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(ObjectSelectionEvent, "os.ui.graphic.editor::ObjectSelectionEvent", b)
{
    b.base<kernel::event::SelectionEvent>();
}

ObjectSelectionEvent::ObjectSelectionEvent(QString type, const rt::Value& data, rt::Value context, bool bubbles,
                                           bool cancelable)
    : SelectionEvent(std::move(type), data, std::move(context), bubbles, cancelable)
{
}

ObjectSelectionEvent::~ObjectSelectionEvent() = default;

} // namespace os::ui::graphic::editor
