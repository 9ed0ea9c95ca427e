#pragma once

#include "os/ui/mvc/controller/IItemController.h"

namespace os::ui::mvc::view {
class IDisplay;
}

namespace os::ui::mvc::controller {

// The controller of a component that holds items: it builds them from its
// metamodel's children through its item factory, and adds and removes them.
class IContentController : public virtual IItemController {
    RT_INTERFACE
public:
    virtual kernel::lang::IFactoryPtr itemFactory() const = 0;
    virtual void setItemFactory(const rt::Value& factory) = 0;
    virtual void addItem(const std::shared_ptr<view::IDisplay>& item) = 0;
    virtual void removeItem(const std::shared_ptr<view::IDisplay>& item) = 0;
};

using IContentControllerPtr = std::shared_ptr<IContentController>;

} // namespace os::ui::mvc::controller
