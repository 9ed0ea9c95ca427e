#pragma once

#include "os/ui/graphic/editor/BasicHandle.h"
#include "tk/core/SpriteVisualElement.h"

namespace os::ui::graphic::editor {

// A handle drawn on a sprite element, which element containers take without
// laying it out: the handle of layers that are element containers.
class VisualElementHandle : public BasicHandle<tk::SpriteVisualElement> {
    RT_OBJECT
public:
    VisualElementHandle();
    ~VisualElementHandle() override;

    using tk::SpriteVisualElement::displayObject;
    tk::DisplayObject* displayObject() override { return this; }
};

} // namespace os::ui::graphic::editor
