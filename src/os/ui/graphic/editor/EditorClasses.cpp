#include "os/ui/graphic/editor/EditorClasses.h"

#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/HandleDescription.h"
#include "os/ui/graphic/editor/IHandleable.h"
#include "os/ui/graphic/editor/IMoveable.h"
#include "os/ui/graphic/editor/IResizeable.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "os/ui/graphic/editor/ObjectHandlesSelectionManager.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

void registerEditorClasses()
{
    rt::registerClasses<IResizeable, IMoveable, IHandleable, IRotatableHandleable, DragGeometry, HandleDescription,
                        ObjectSelectionEvent, ObjectHandlesSelectionManager>();
}

} // namespace os::ui::graphic::editor
