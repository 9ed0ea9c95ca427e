// The class records of this folder's interfaces.
#include "os/ui/graphic/editor/IChildManager.h"
#include "os/ui/graphic/editor/IConnector.h"
#include "os/ui/graphic/editor/IConstraint.h"
#include "os/ui/graphic/editor/IHandle.h"
#include "os/ui/graphic/editor/IHandleable.h"
#include "os/ui/graphic/editor/IMoveable.h"
#include "os/ui/graphic/editor/IResizeable.h"
#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "rt/core/Class.h"

namespace os::ui::graphic::editor {

// The empty body records no parent, matching the C++ declaration, which derives from nothing.
RT_DEFINE_INTERFACE(IResizeable, "os.ui.graphic.editor::IResizeable", b) {}

RT_DEFINE_INTERFACE(IMoveable, "os.ui.graphic.editor::IMoveable", b) {}

RT_DEFINE_INTERFACE(IHandleable, "os.ui.graphic.editor::IHandleable", b)
{
    // Names the same three contracts the C++ declaration derives from. The two lists are written
    // separately, so a change to one has to be made in the other.
    b.implements<rt::IEventDispatcher>().implements<IResizeable>().implements<IMoveable>();
}

RT_DEFINE_INTERFACE(IRotatableHandleable, "os.ui.graphic.editor::IRotatableHandleable", b)
{
    // Only the direct parent is named; the dispatcher, size and position contracts stand in
    // IHandleable's own record.
    b.implements<IHandleable>();
}

RT_DEFINE_INTERFACE(IConstraint, "os.ui.graphic.editor::IConstraint", b) {}

RT_DEFINE_INTERFACE(IHandle, "os.ui.graphic.editor::IHandle", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IChildManager, "os.ui.graphic.editor::IChildManager", b) {}

RT_DEFINE_INTERFACE(IConnector, "os.ui.graphic.editor::IConnector", b)
{
    // Both parents come from other namespaces, and neither is an editor contract.
    b.implements<mvc::view::IMetamodelAware>().implements<kernel::lang::IHomeAware>();
}

} // namespace os::ui::graphic::editor
