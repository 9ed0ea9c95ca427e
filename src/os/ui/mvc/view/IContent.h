#pragma once

#include "os/kernel/lang/IDeferrable.h"
#include "os/ui/mvc/view/IItem.h"

namespace os::ui::mvc::controller {
class IContentController;
}

namespace os::ui::mvc::view {

// An item that holds items, built from its description by a content
// controller (`contentController`: the controller read as one, null when it
// is none). `graphical` is the build-mode editing switch of the controller's
// graphic adapter.
class IContent : public virtual IItem, public virtual kernel::lang::IDeferrable {
    RT_INTERFACE
public:
    virtual std::shared_ptr<controller::IContentController> contentController() const = 0;
    virtual void setContentController(const std::shared_ptr<controller::IContentController>& controller) = 0;
    virtual bool graphical() const = 0;
    virtual void setGraphical(bool graphical) = 0;
};

using IContentPtr = std::shared_ptr<IContent>;

} // namespace os::ui::mvc::view
