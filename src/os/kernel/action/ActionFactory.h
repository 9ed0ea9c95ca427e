#pragma once

#include "os/kernel/action/IAction.h"
#include "os/kernel/lang/Factory.h"

namespace os::kernel::action {

// Makes actions from type texts and from `action` elements. Its `types`
// table maps a type text to an action class (a class or its qualified name);
// an empty type makes a plain Action.
class ActionFactory : public lang::Factory {
    RT_OBJECT
public:
    ActionFactory();
    ~ActionFactory() override;

    // The factory's creation for the type as key (with its preset properties
    // and handler applied), or a plain Action for an empty type; null when
    // the type has no class or its class makes no action. A made action
    // takes the name (when it is a text) and the owner (also when none).
    virtual IActionPtr createAction(const QString& type, const rt::Value& name = rt::Value::null(),
                                    const rt::Value& owner = rt::Value::null());
    // createAction of the element's `type` attribute and the owner, then the
    // element becomes the action's XML.
    virtual IActionPtr createActionXML(const rt::XmlPtr& element, const rt::Value& owner = rt::Value::null());

    // The first argument decides: a text gives createAction of that type, an
    // XML element createActionXML of it, anything else none.
    rt::Value create(const rt::ValueList& args = {}) override;
};

using ActionFactoryPtr = std::shared_ptr<ActionFactory>;

} // namespace os::kernel::action
