#pragma once

#include "os/ui/graphic/editor/IChildManager.h"

namespace os::ui::graphic::editor {

// Always the display list: the child is added to and removed from the
// container's display children. Objects that are no display objects, and a
// child that is not in the container, are left alone.
class DisplayListChildManager : public rt::Object, public virtual IChildManager {
    RT_OBJECT
public:
    void addChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) override;
    void removeChild(const rt::ObjectPtr& container, const rt::ObjectPtr& child) override;
};

} // namespace os::ui::graphic::editor
