/*
 * Builds, describes and copies the clipboard event, whose view and model are open fields.
 */
#include "os/ui/event/CopyAndPasteEvent.h"

#include "rt/core/Class.h"

namespace os::ui::event {

RT_DEFINE_CLASS(CopyAndPasteEvent, "os.ui.event::CopyAndPasteEvent", b)
{
    b.base<rt::Event>().field("view", &CopyAndPasteEvent::view).field("model", &CopyAndPasteEvent::model);
}

CopyAndPasteEvent::CopyAndPasteEvent(QString type, rt::Value view, rt::Value model, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), view(std::move(view)), model(std::move(model))
{
}

rt::EventPtr CopyAndPasteEvent::clone() const
{
    // Reads the fields as they are now, so a view or model assigned after construction goes into
    // the copy.
    return rt::make<CopyAndPasteEvent>(type(), view, model, bubbles(), cancelable());
}

} // namespace os::ui::event
