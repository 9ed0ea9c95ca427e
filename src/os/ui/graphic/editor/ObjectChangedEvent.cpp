/*
 * Names the drag phase by its type string and passes along the objects concerned, with no copy of
 * the list.
 */
#include "os/ui/graphic/editor/ObjectChangedEvent.h"

#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(ObjectChangedEvent, "os.ui.graphic.editor::ObjectChangedEvent", b)
{
    b.base<rt::Event>().field("relatedObjects", &ObjectChangedEvent::relatedObjects);
}

ObjectChangedEvent::ObjectChangedEvent(rt::ArrayPtr relatedObjects, QString type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable), relatedObjects(std::move(relatedObjects))
{
}

rt::EventPtr ObjectChangedEvent::clone() const
{
    // The clone points to the same list, so later selection changes may show in both.
    return rt::make<ObjectChangedEvent>(relatedObjects, type(), bubbles(), cancelable());
}

} // namespace os::ui::graphic::editor
