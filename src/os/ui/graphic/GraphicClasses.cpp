/*
 * Hands GraphicEditor, the one class listed here, to the class registry.
 */
#include "os/ui/graphic/GraphicClasses.h"

#include "os/ui/graphic/GraphicEditor.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

void registerGraphicClasses()
{
    rt::registerClasses<GraphicEditor>();
}

} // namespace os::ui::graphic
