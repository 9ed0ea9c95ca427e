#include "os/ui/mvc/adapter/DragDropAdapter.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::mvc::adapter {

using util::Changes;

RT_DEFINE_CLASS(DragDropAdapter, "os.ui.mvc.adapter::DragDropAdapter", b)
{
    b.base<ControllerAdapter>()
        .property("draggable", &DragDropAdapter::draggable, &DragDropAdapter::setDraggable)
        .property("droppable", &DragDropAdapter::droppable, &DragDropAdapter::setDroppable)
        .property("dragData", &DragDropAdapter::dragData, &DragDropAdapter::setDragData);
}

DragDropAdapter::DragDropAdapter(const controller::IControllerPtr& controller) : ControllerAdapter(controller) {}

DragDropAdapter::~DragDropAdapter() = default;

void DragDropAdapter::setDraggable(bool draggable)
{
    Changes::propertyChange(*this, m_draggable, draggable, QStringLiteral("draggable"));
}

void DragDropAdapter::setDroppable(bool droppable)
{
    Changes::propertyChange(*this, m_droppable, droppable, QStringLiteral("droppable"));
}

void DragDropAdapter::setDragData(const rt::Value& dragData)
{
    Changes::propertyChange(*this, m_dragData, dragData, QStringLiteral("dragData"));
}

} // namespace os::ui::mvc::adapter
