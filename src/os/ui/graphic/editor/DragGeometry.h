#pragma once

#include "os/ui/graphic/editor/IRotatableHandleable.h"
#include "rt/events/EventDispatcher.h"

#include <QRectF>
#include <QString>

#include <memory>

namespace os::ui::graphic::editor {

// Position, size, rotation and lock of a selection or of one of its
// objects; during a drag the same record holds the change being applied.
// Every field announces a real change as "propertyChange" with the old and
// the new value.
class DragGeometry : public rt::EventDispatcher, public virtual IRotatableHandleable {
    RT_OBJECT
public:
    DragGeometry();
    DragGeometry(double x, double y, double width, double height, double rotation = 0, bool locked = false);
    ~DragGeometry() override;

    double x() const override { return m_x; }
    void setX(double x) override;
    double y() const override { return m_y; }
    void setY(double y) override;
    double width() const override { return m_width; }
    void setWidth(double width) override;
    double height() const override { return m_height; }
    void setHeight(double height) override;
    double rotation() const override { return m_rotation; }
    void setRotation(double rotation) override;
    bool locked() const override { return m_locked; }
    void setLocked(bool locked) override;

    // The same position, size and rotation, unlocked.
    std::shared_ptr<DragGeometry> clone() const;
    // Takes the other's position, size and rotation, in that order; the lock stays.
    void copyFrom(const DragGeometry& other);
    QRectF getRectangle() const;
    // "[DragGeometry 10,20+30x40]".
    QString toString() const override;

private:
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    double m_rotation = 0;
    bool m_locked = false;
};

using DragGeometryPtr = std::shared_ptr<DragGeometry>;

} // namespace os::ui::graphic::editor
