#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace tk {
class DragEvent;
}

namespace os::ui::core {

// A component that a drag may start from: the drag-and-drop adapter asks
// dragStart whether a drag begins here, and carries dragData.
class IDraggable {
    RT_INTERFACE
public:
    virtual ~IDraggable() = default;

    virtual bool draggable() const = 0;
    virtual void setDraggable(bool draggable) = 0;
    virtual rt::Value dragData() const = 0;
    virtual void setDragData(const rt::Value& dragData) = 0;
    // True lets the drag begin.
    virtual bool dragStart(const std::shared_ptr<tk::DragEvent>& event) = 0;
};

} // namespace os::ui::core
