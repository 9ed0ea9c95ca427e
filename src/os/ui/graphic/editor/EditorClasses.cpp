#include "os/ui/graphic/editor/EditorClasses.h"

#include "os/ui/graphic/editor/IHandleable.h"
#include "os/ui/graphic/editor/IMoveable.h"
#include "os/ui/graphic/editor/IResizeable.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

void registerEditorClasses()
{
    rt::registerClasses<IResizeable, IMoveable, IHandleable, IRotatableHandleable>();
}

} // namespace os::ui::graphic::editor
