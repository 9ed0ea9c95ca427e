#pragma once

#include "rt/core/Object.h"

namespace tk {
class DragEvent;
}

namespace os::ui::core {

// A component that takes drops: the drag-and-drop adapter asks dragEnter
// whether it accepts the drag and hands the drop to dragDrop.
class IDroppable {
    RT_INTERFACE
public:
    virtual ~IDroppable() = default;

    virtual bool droppable() const = 0;
    virtual void setDroppable(bool droppable) = 0;
    // True accepts the drop.
    virtual bool dragEnter(const std::shared_ptr<tk::DragEvent>& event) = 0;
    virtual void dragDrop(const std::shared_ptr<tk::DragEvent>& event) = 0;
};

} // namespace os::ui::core
