#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Drags and drops a controller's view; for now it keeps the switches and the
// dragged data.
// Each value announces "propertyChange" on a real change.
class DragDropAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    explicit DragDropAdapter(const controller::IControllerPtr& controller = nullptr);
    ~DragDropAdapter() override;

    bool draggable() const { return m_draggable; }
    void setDraggable(bool draggable);
    bool droppable() const { return m_droppable; }
    void setDroppable(bool droppable);
    rt::Value dragData() const { return m_dragData; }
    void setDragData(const rt::Value& dragData);

private:
    bool m_draggable = false;
    bool m_droppable = false;
    rt::Value m_dragData = rt::Value::null();
};

using DragDropAdapterPtr = std::shared_ptr<DragDropAdapter>;

} // namespace os::ui::mvc::adapter
