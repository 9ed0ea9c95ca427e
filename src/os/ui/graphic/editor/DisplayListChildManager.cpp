/*
 * Adds and removes children on the display list, working on plain objects that are cast first, so
 * null or an object of another kind is silently ignored.
 */
#include "os/ui/graphic/editor/DisplayListChildManager.h"

#include "rt/core/Class.h"
#include "tk/display/DisplayObjectContainer.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(DisplayListChildManager, "os.ui.graphic.editor::DisplayListChildManager", b)
{
    b.base<rt::Object>().implements<IChildManager>();
}

void DisplayListChildManager::addChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child)
{
    auto parent = std::dynamic_pointer_cast<tk::DisplayObjectContainer>(container);
    auto object = std::dynamic_pointer_cast<tk::DisplayObject>(child);
    if (parent && object)
        parent->addChild(object);
}

void DisplayListChildManager::removeChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child)
{
    auto parent = std::dynamic_pointer_cast<tk::DisplayObjectContainer>(container);
    auto object = std::dynamic_pointer_cast<tk::DisplayObject>(child);
    // The parent is compared because the child may have moved to another container meanwhile; it
    // then stays where it is.
    if (parent && object && object->parent() == parent.get())
        parent->removeChild(object);
}

} // namespace os::ui::graphic::editor
