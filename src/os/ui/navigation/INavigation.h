#pragma once

#include "os/kernel/lang/IContext.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IHomeAware.h"
#include "os/ui/mvc/view/IDisplayable.h"

namespace os::kernel::action {
class IAction;
}

namespace os::ui::navigation {

// One place the user can go: which view opens (`view`), where (`target`),
// with which data, context, home and transition, whether a signed-in user is
// needed first (`authentication`), and how the place looks in a menu, a tab
// or a bar (`label`, `icon`, `title`, `badge`). Opening it means running its
// `action`. Entries form trees (`children`, `parent` of the context).
class INavigation : public virtual kernel::lang::IContext,
                    public virtual kernel::lang::IContextAware,
                    public virtual kernel::lang::IHomeAware,
                    public virtual mvc::view::IDisplayable {
    RT_INTERFACE
public:
    virtual std::shared_ptr<kernel::action::IAction> action() const = 0;
    virtual void setAction(const std::shared_ptr<kernel::action::IAction>& action) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    virtual QString key() const = 0;
    virtual void setKey(const QString& key) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual rt::Value icon() const = 0;
    virtual void setIcon(const rt::Value& icon) = 0;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual rt::Value badge() const = 0;
    virtual void setBadge(const rt::Value& badge) = 0;
    virtual bool modal() const = 0;
    virtual void setModal(bool modal) = 0;
    virtual QString dock() const = 0;
    virtual void setDock(const QString& dock) = 0;
    virtual rt::Value view() const = 0;
    virtual void setView(const rt::Value& view) = 0;
    virtual rt::Value target() const = 0;
    virtual void setTarget(const rt::Value& target) = 0;
    virtual rt::Value viewProperties() const = 0;
    virtual void setViewProperties(const rt::Value& properties) = 0;
    virtual rt::Value targetProperties() const = 0;
    virtual void setTargetProperties(const rt::Value& properties) = 0;
    virtual rt::Value transition() const = 0;
    virtual void setTransition(const rt::Value& transition) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;
    virtual QString clear() const = 0;
    virtual void setClear(const QString& names) = 0;
    virtual QString close() const = 0;
    virtual void setClose(const QString& names) = 0;
    // The property `auto` (a C++ keyword, hence the form of the accessor).
    virtual bool isAuto() const = 0;
    virtual void setAuto(bool autoOpen) = 0;
    virtual rt::Value authentication() const = 0;
    virtual void setAuthentication(const rt::Value& authentication) = 0;
    virtual rt::Value authorization() const = 0;
    virtual void setAuthorization(const rt::Value& authorization) = 0;
};

using INavigationPtr = std::shared_ptr<INavigation>;

} // namespace os::ui::navigation
