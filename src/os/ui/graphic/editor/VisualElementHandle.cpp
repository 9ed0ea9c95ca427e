/*
 * Registers the element-based handle with the runtime, naming its sprite element base and IHandle;
 * construction and destruction are defaulted.
 */
#include "os/ui/graphic/editor/VisualElementHandle.h"

#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

RT_DEFINE_CLASS(VisualElementHandle, "os.ui.graphic.editor::VisualElementHandle", b)
{
    b.base<tk::SpriteVisualElement>().implements<IHandle>();
}

VisualElementHandle::VisualElementHandle() = default;
VisualElementHandle::~VisualElementHandle() = default;

} // namespace os::ui::graphic::editor
