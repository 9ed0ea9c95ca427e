/*
 * Carries the pressed handle to listeners; it neither bubbles nor can be cancelled, and a clone
 * refers to the same handle, not to a copy.
 */
#include "os/ui/graphic/editor/HandleClickedEvent.h"

#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(HandleClickedEvent, "os.ui.graphic.editor::HandleClickedEvent", b)
{
    b.base<rt::Event>();
}

HandleClickedEvent::HandleClickedEvent(IHandlePtr clickedHandle)
    : rt::Event(HANDLE_CLICKED, false, false), clickedHandle(std::move(clickedHandle))
{
}

rt::EventPtr HandleClickedEvent::clone() const
{
    return rt::make<HandleClickedEvent>(clickedHandle);
}

} // namespace os::ui::graphic::editor
