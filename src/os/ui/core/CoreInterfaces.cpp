// The class records of this folder's interfaces.
#include "os/ui/core/IDraggable.h"
#include "os/ui/core/IDroppable.h"
#include "os/ui/core/IRotatable.h"
#include "rt/core/Class.h"

namespace os::ui::core {

RT_DEFINE_INTERFACE(IDraggable, "os.ui.core::IDraggable", b) {}

RT_DEFINE_INTERFACE(IDroppable, "os.ui.core::IDroppable", b) {}

RT_DEFINE_INTERFACE(IRotatable, "os.ui.core::IRotatable", b) {}

} // namespace os::ui::core
