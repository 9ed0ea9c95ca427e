#pragma once

#include "os/kernel/action/IAction.h"
#include "rt/xml/Xml.h"

namespace os::kernel::action {

class ActionFactory;

// Makes actions through the application context's action factory and keeps
// a table of actions by id.
class IActionManager {
    RT_INTERFACE
public:
    virtual ~IActionManager() = default;

    virtual std::shared_ptr<ActionFactory> actionFactory() = 0;
    virtual void setActionFactory(const std::shared_ptr<ActionFactory>& factory) = 0;
    // The `types` table of the action factory.
    virtual rt::Value actionTypes() = 0;
    virtual void setActionTypes(const rt::Value& types) = 0;

    virtual IActionPtr createAction(const QString& type, const rt::Value& name = rt::Value::null(),
                                    const rt::Value& owner = rt::Value::null()) = 0;
    virtual IActionPtr createActionXML(const rt::XmlPtr& element, const rt::Value& owner = rt::Value::null()) = 0;
    virtual IActionPtr getAction(const QString& id) const = 0;
    virtual void setAction(const QString& id, const IActionPtr& action) = 0;
};

using IActionManagerPtr = std::shared_ptr<IActionManager>;

} // namespace os::kernel::action
