#pragma once

#include "os/ui/graphic/editor/IMoveable.h"
#include "os/ui/graphic/editor/IResizeable.h"
#include "rt/events/IEventDispatcher.h"

#include <memory>

namespace os::ui::graphic::editor {

// What the graphic editor selects, moves and resizes: a box in the edited
// container's coordinates that announces its changes. The metamodels of
// items and connectors are registered with the editor as such.
class IHandleable : public virtual rt::IEventDispatcher, public virtual IResizeable, public virtual IMoveable {
    RT_INTERFACE
};

using IHandleablePtr = std::shared_ptr<IHandleable>;

} // namespace os::ui::graphic::editor
