#pragma once

#include "rt/core/Object.h"

namespace os::ui::graphic {

// What the graphic editor moves and resizes: a box in the edited container's
// coordinates. The metamodels of items and connectors are registered with
// the editor as such.
class IHandleable {
    RT_INTERFACE
public:
    virtual ~IHandleable() = default;

    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
};

} // namespace os::ui::graphic
