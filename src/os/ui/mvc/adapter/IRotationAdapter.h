#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Flips a controller's view in 3D between its front and back faces.
class IRotationAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    virtual QString direction() const = 0;
    virtual void setDirection(const QString& direction) = 0;
    virtual bool rotatable() const = 0;
    virtual void setRotatable(bool rotatable) = 0;
    virtual bool rotated() const = 0;
    // Plays a flip in the present direction; the argument is not read.
    virtual void rotate(const rt::Value& argument = rt::Value()) = 0;
};

} // namespace os::ui::mvc::adapter
