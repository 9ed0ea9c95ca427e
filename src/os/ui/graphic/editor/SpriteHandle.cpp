/*
 * Registers the sprite-based handle with the runtime, naming its display base and IHandle;
 * construction and destruction are defaulted.
 */
#include "os/ui/graphic/editor/SpriteHandle.h"

#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(SpriteHandle, "os.ui.graphic.editor::SpriteHandle", b)
{
    b.base<tk::DisplayObjectContainer>().implements<IHandle>();
}

SpriteHandle::SpriteHandle() = default;
SpriteHandle::~SpriteHandle() = default;

} // namespace os::ui::graphic::editor
