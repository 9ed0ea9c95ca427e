#pragma once

#include "os/ui/core/IDraggable.h"
#include "os/ui/core/IDroppable.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Makes a controller's component a drag source and a drop target: the
// component forwards its switches and its drag data, and the adapter asks the
// component's own IDraggable and IDroppable answers.
class IDragDropAdapter : public virtual IControllerAdapter,
                         public virtual core::IDraggable,
                         public virtual core::IDroppable {
    RT_INTERFACE
};

} // namespace os::ui::mvc::adapter
