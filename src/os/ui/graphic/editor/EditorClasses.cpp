/*
 * Hands every type in one template argument list to the class registry with a single call to
 * registerClasses. The types must be known before they can be named there, so each has its header
 * included above, and a class added to the list needs its include as well. The function takes
 * nothing and returns nothing, so a caller gets no word of the outcome.
 */
#include "os/ui/graphic/editor/EditorClasses.h"

#include "os/ui/graphic/editor/Connector.h"
#include "os/ui/graphic/editor/ConnectorMetamodel.h"
#include "os/ui/graphic/editor/DisplayListChildManager.h"
#include "os/ui/graphic/editor/DragGeometry.h"
#include "os/ui/graphic/editor/ElementChildManager.h"
#include "os/ui/graphic/editor/ElementHandleFactory.h"
#include "os/ui/graphic/editor/HandleClickedEvent.h"
#include "os/ui/graphic/editor/HandleDescription.h"
#include "os/ui/graphic/editor/IChildManager.h"
#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/graphic/editor/IConstraint.h"
#include "os/ui/graphic/editor/IHandle.h"
#include "os/ui/graphic/editor/IHandleable.h"
#include "os/ui/graphic/editor/IMoveable.h"
#include "os/ui/graphic/editor/IResizeable.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "os/ui/graphic/editor/ObjectChangedEvent.h"
#include "os/ui/graphic/editor/ObjectHandles.h"
#include "os/ui/graphic/editor/ObjectHandlesSelectionManager.h"
#include "os/ui/graphic/editor/ObjectSelectionEvent.h"
#include "os/ui/graphic/editor/SpriteHandle.h"
#include "os/ui/graphic/editor/VisualElementHandle.h"
#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

void registerEditorClasses()
{
    // In this list a base stands ahead of the types built on it: IHandleable comes after
    // IResizeable and IMoveable, and ElementChildManager after DisplayListChildManager.
    rt::registerClasses<IResizeable, IMoveable, IHandleable, IRotatableHandleable, DragGeometry, HandleDescription,
                        ObjectSelectionEvent, ObjectHandlesSelectionManager, IConstraint, IHandle, IChildManager,
                        SpriteHandle, VisualElementHandle, ElementHandleFactory, DisplayListChildManager,
                        ElementChildManager, ObjectChangedEvent, HandleClickedEvent, ObjectHandles, IConnector,
                        ConnectorMetamodel, Connector>();
}

} // namespace os::ui::graphic::editor
