#pragma once

#include "os/ui/graphic/editor/DragGeometry.h"
#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::graphic::editor {

// What the graphic editor has selected, in the order of selection. Locked
// and unlocked objects are never selected together; every change is
// announced as an ObjectSelectionEvent. The objects are read by property
// name, so any object with some of x, y, width, height, rotation and locked
// can be selected.
class ObjectHandlesSelectionManager : public rt::EventDispatcher {
    RT_OBJECT
public:
    ObjectHandlesSelectionManager();
    ~ObjectHandlesSelectionManager() override;

    // The selected objects. Clearing and setSelected put a new array in its
    // place, so an array taken earlier keeps what was selected then.
    rt::ArrayPtr currentlySelected = rt::Array::create();

    void addToSelected(const rt::Value& object);
    bool isSelected(const rt::Value& object) const;
    void setSelected(const rt::Value& object);
    void removeFromSelected(const rt::Value& object);
    void clearSelection();
    bool isSelectionLocked() const;

    // The one object's geometry, the box around several, null when empty.
    DragGeometryPtr getGeometry() const;
    static DragGeometryPtr getGeometryForObject(const rt::Value& object);

protected:
    DragGeometryPtr calculateMultiGeometry() const;
    static double toRadians(double degrees);

private:
    static bool isLocked(const rt::Value& object);
    void dispatchSelection(const rt::Value& data, const QString& context);
};

using ObjectHandlesSelectionManagerPtr = std::shared_ptr<ObjectHandlesSelectionManager>;

} // namespace os::ui::graphic::editor
