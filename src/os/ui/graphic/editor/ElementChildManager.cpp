/*
 * Routes each call by the run-time types of container and child: both casts must succeed for the
 * element calls, otherwise the inherited display list version does the work.
 */
#include "os/ui/graphic/editor/ElementChildManager.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(ElementChildManager, "os.ui.graphic.editor::ElementChildManager", b)
{
    b.base<DisplayListChildManager>();
}

void ElementChildManager::addChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child)
{
    auto group = std::dynamic_pointer_cast<tk::Group>(container);
    auto element = std::dynamic_pointer_cast<tk::IVisualElement>(child);
    if (group && element) {
        group->addElement(element);
        return;
    }
    DisplayListChildManager::addChild(container, child);
}

void ElementChildManager::removeChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child)
{
    auto group = std::dynamic_pointer_cast<tk::Group>(container);
    auto element = std::dynamic_pointer_cast<tk::IVisualElement>(child);
    if (group && element) {
        // An element that is not in the group has a negative index and is left alone, and the call
        // ends there without trying the display list.
        if (group->getElementIndex(element) >= 0)
            group->removeElement(element);
        return;
    }
    DisplayListChildManager::removeChild(container, child);
}

} // namespace os::ui::graphic::editor
