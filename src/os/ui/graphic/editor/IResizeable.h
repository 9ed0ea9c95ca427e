#pragma once

#include "rt/core/Object.h"

namespace os::ui::graphic::editor {

// What the graphic editor resizes: an unrotated width and height, each
// change announced as "propertyChange" naming the property.
class IResizeable {
    RT_INTERFACE
public:
    virtual ~IResizeable() = default;

    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double height) = 0;
};

} // namespace os::ui::graphic::editor
