#pragma once

#include "rt/core/Object.h"

namespace os::ui::graphic::editor {

// What the graphic editor moves: the origin (the top-left corner before
// rotation) in the edited container's coordinates, each change announced as
// "propertyChange" naming the property.
class IMoveable {
    RT_INTERFACE
public:
    virtual ~IMoveable() = default;

    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
};

} // namespace os::ui::graphic::editor
