#pragma once

#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/view/IPage.h"

namespace os::ui::mvc::controller {
class IFrameController;
}

namespace os::ui::mvc::view {

// A page that is a navigator of its own: the views it opens stack inside it,
// and its frame controller runs them.
class IFrame : public virtual IPage, public virtual INavigator {
    RT_INTERFACE
public:
    virtual std::shared_ptr<controller::IFrameController> frameController() const = 0;
    virtual void setFrameController(const std::shared_ptr<controller::IFrameController>& controller) = 0;
};

using IFramePtr = std::shared_ptr<IFrame>;

} // namespace os::ui::mvc::view
