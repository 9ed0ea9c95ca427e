#pragma once

#include "os/ui/graphic/editor/BasicHandle.h"
#include "tk/display/DisplayObjectContainer.h"

namespace os::ui::graphic::editor {

// A handle drawn on a sprite of the display list: the engine's handle when
// it is given no handle factory.
class SpriteHandle : public BasicHandle<tk::DisplayObjectContainer> {
    RT_OBJECT
public:
    SpriteHandle();
    ~SpriteHandle() override;
};

} // namespace os::ui::graphic::editor
