#pragma once

#include "os/ui/graphic/editor/IHandleable.h"

namespace os::ui::graphic::editor {

// An editable box that also turns about its origin (degrees, clockwise on
// screen; a rotation that is no number counts as none) and that may be
// locked against pointer drags.
class IRotatableHandleable : public virtual IHandleable {
    RT_INTERFACE
public:
    virtual double rotation() const = 0;
    virtual void setRotation(double rotation) = 0;
    virtual bool locked() const = 0;
    virtual void setLocked(bool locked) = 0;
};

} // namespace os::ui::graphic::editor
