/*
 * Gives access to a controller's actions as a list, one by one under a name, or through three
 * roles with accessors of their own: data, data provider and commit. PaginationAdapter, for one,
 * asks for dataProviderAction() whenever it serves a request, so an action set later is used from
 * the next request on.
 */
#pragma once

#include "os/ui/mvc/adapter/IControllerAdapter.h"

namespace os::kernel::action {
class IAction;
}

namespace os::ui::mvc::adapter {

// Keeps a controller's named actions (in its metamodel's `actions`) and
// finds them by name.
class IActionAdapter : public virtual IControllerAdapter {
    RT_INTERFACE
public:
    using IActionPtr = std::shared_ptr<kernel::action::IAction>;

    virtual rt::ArrayPtr actions() const = 0;
    virtual void setActions(const rt::ArrayPtr& actions) = 0;
    virtual IActionPtr getAction(const QString& name) const = 0;
    virtual void setAction(const QString& name, const IActionPtr& action) = 0;
    virtual void activateActions() = 0;
    virtual void passivateActions() = 0;
    virtual IActionPtr dataAction() const = 0;
    virtual void setDataAction(const IActionPtr& action) = 0;
    virtual IActionPtr dataProviderAction() const = 0;
    virtual void setDataProviderAction(const IActionPtr& action) = 0;
    virtual IActionPtr commitAction() const = 0;
    virtual void setCommitAction(const IActionPtr& action) = 0;
};

} // namespace os::ui::mvc::adapter
