#pragma once

#include "os/ui/graphic/editor/DisplayListChildManager.h"

namespace os::ui::graphic::editor {

// An element container given a visual element takes it as an element;
// anything else goes through the display list.
class ElementChildManager : public DisplayListChildManager {
    RT_OBJECT
public:
    void addChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) override;
    void removeChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) override;
};

} // namespace os::ui::graphic::editor
