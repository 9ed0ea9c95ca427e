#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Turns a content into a designer while its controller is in build mode.
class IGraphicAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    virtual bool graphical() const = 0;
    virtual void setGraphical(bool graphical) = 0;
    // A function or an IResolver turning a dropped object into what is made.
    virtual rt::Value dragDropResolver() const = 0;
    virtual void setDragDropResolver(const rt::Value& resolver) = 0;
};

} // namespace os::ui::mvc::adapter
