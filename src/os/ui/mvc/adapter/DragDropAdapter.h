#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IDragDropAdapter.h"

namespace rt {
class Vector;
}

namespace tk {
class DragSource;
class MouseEvent;
class UIComponent;
} // namespace tk

namespace os::ui::mvc::adapter {

// Lets the controller's component start drags and take drops without code
// of its own.
//
// Dragging (while `draggable`): a press on the component arms the adapter;
// the first move after it (over the component or a child) decides: with no
// button held nothing happens, else a "dragStart" DragEvent with the
// component as initiator and a new drag source asks dragStart; on true the
// source takes `dragData` under "data" (when set), the toolkit's drag starts
// and the same event is dispatched on the component. Every "dragStart" the
// component hears (a list's own drags too) asks dragStart again, its answer
// ignored, so a drag the adapter starts asks it twice.
//
// Dropping (while `droppable`): a drag entering the component is accepted
// when dragEnter answers true, and its drop is handed to dragDrop, except
// the component's own drags, which it never takes.
//
// The listeners go on the controller's component when a switch changes and
// come off it when the switch goes off. dragStart and dragEnter are true, and
// dragDrop runs, only when the component implements IDraggable or
// IDroppable and answers so. Each value announces "propertyChange" on a
// real change.
class DragDropAdapter : public ControllerAdapter, public virtual IDragDropAdapter {
    RT_OBJECT
public:
    static inline const QString DATA = QStringLiteral("data");
    static inline const QString ITEMS_BY_INDEX = QStringLiteral("itemsByIndex");

    explicit DragDropAdapter(const controller::IControllerPtr& controller = nullptr);
    ~DragDropAdapter() override;

    bool draggable() const override { return m_draggable; }
    void setDraggable(bool draggable) override;
    bool droppable() const override { return m_droppable; }
    void setDroppable(bool droppable) override;
    rt::Value dragData() const override { return m_dragData; }
    void setDragData(const rt::Value& dragData) override;

    // A drag source, or a drag event standing for its source. Null without
    // a source or when the source lacks the format.
    static rt::Value getDragData(const rt::Value& sourceOrEvent, const QString& format = DATA);
    // Does nothing without a source.
    static void setDragData(const rt::Value& sourceOrEvent, const rt::Value& data, const QString& format = DATA);
    // The items a toolkit list drags, in its order; null without them.
    static std::shared_ptr<rt::Vector> getDragDataOfList(const rt::Value& sourceOrEvent);

    bool dragStart(const std::shared_ptr<tk::DragEvent>& event) override;
    bool dragEnter(const std::shared_ptr<tk::DragEvent>& event) override;
    void dragDrop(const std::shared_ptr<tk::DragEvent>& event) override;

    void mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void dragStartHandler(const std::shared_ptr<tk::DragEvent>& event);
    void dragEnterHandler(const std::shared_ptr<tk::DragEvent>& event);
    void dragDropHandler(const std::shared_ptr<tk::DragEvent>& event);

private:
    std::shared_ptr<tk::UIComponent> component() const;
    static std::shared_ptr<tk::DragSource> sourceOf(const rt::Value& sourceOrEvent);

    bool m_draggable = false;
    bool m_droppable = false;
    rt::Value m_dragData = rt::Value::null();
};

using DragDropAdapterPtr = std::shared_ptr<DragDropAdapter>;

} // namespace os::ui::mvc::adapter
