#pragma once

#include "os/ui/mvc/controller/IController.h"

namespace os::ui::mvc::controller {

// The controller of a screen: what it opens into the screen's layer group
// (`layerUri`) and cover group (`coverUri`), one entry or an array of
// entries each, with their own invalid flags.
class IViewController : public virtual IController {
    RT_INTERFACE
public:
    virtual rt::Value layerUri() const = 0;
    virtual void setLayerUri(const rt::Value& uri) = 0;
    virtual rt::Value coverUri() const = 0;
    virtual void setCoverUri(const rt::Value& uri) = 0;
    virtual void invalidateLayerView() = 0;
    virtual void validateLayerView() = 0;
    virtual void invalidateCoverView() = 0;
    virtual void validateCoverView() = 0;
};

using IViewControllerPtr = std::shared_ptr<IViewController>;

// The controller of a frame; it adds nothing to a screen's.
class IFrameController : public virtual IViewController {
    RT_INTERFACE
};

} // namespace os::ui::mvc::controller
