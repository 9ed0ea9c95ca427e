/*
 * Sets the contract for the level between a component and its actions: naming, a link up to the
 * component and a list of actions below.
 */
#pragma once

#include "os/kernel/lang/IHierarchicalObject.h"

namespace os::ui::component {

class Component;

// A named group of the actions of a component.
class IComponentInterface : public virtual kernel::lang::IHierarchicalObject {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    // May be null, for example in an implementation that holds its component weakly, so check it
    // before use.
    virtual std::shared_ptr<Component> component() const = 0;
    virtual void setComponent(const std::shared_ptr<Component>& component) = 0;
    virtual QString id() const = 0;
    // Announced as "childrenChange".
    virtual rt::IListPtr actions() const = 0;
    virtual void setActions(const rt::IListPtr& actions) = 0;
};

} // namespace os::ui::component
