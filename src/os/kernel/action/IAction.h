#pragma once

#include "os/kernel/action/IActionMetadata.h"
#include "os/kernel/command/ICompositeCommand.h"

namespace os::kernel::action {

class IAction;
using IActionPtr = std::shared_ptr<IAction>;

// The composite asynchronous command through which everything with an
// answer is done. call() runs it and gives it back, so that one expression
// runs the action and attaches its listeners; the answer arrives as
// ActionEvents. Its fields announce their changes as "propertyChange".
class IAction : public virtual command::ICompositeCommand {
    RT_INTERFACE
public:
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    // Null when the metadata was replaced by something that is no action metadata.
    virtual IActionMetadataPtr actionMetadata() const = 0;
    virtual void setActionMetadata(const IActionMetadataPtr& metadata) = 0;
    // The work: a function is called with the event handle receives.
    virtual rt::Value handler() const = 0;
    virtual void setHandler(const rt::Value& handler) = 0;

    virtual rt::Value getActionContext() const = 0;
    virtual IActionPtr setActionContext(const rt::Value& context) = 0;
    virtual lang::ICallbackPtr getActionCallback() const = 0;
    virtual IActionPtr setActionCallback(const lang::ICallbackPtr& callback) = 0;

    // Replaces the context and the properties (also by none), then executes.
    virtual IActionPtr call(const rt::Value& context = rt::Value::null(),
                            const rt::Value& properties = rt::Value::null()) = 0;

    virtual IActionPtr addActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                         const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                         const rt::Listener& cancel = {}, bool useCapture = false, int priority = 0,
                                         bool useWeakReference = false) = 0;
    virtual IActionPtr removeActionListener(const rt::Listener& result, const rt::Listener& fault = {},
                                            const rt::Listener& progress = {}, const rt::Listener& timeout = {},
                                            const rt::Listener& cancel = {}, bool useCapture = false) = 0;

    virtual IActionPtr addAction(const IActionPtr& action) = 0;
    virtual IActionPtr addActionAt(const IActionPtr& action, int index) = 0;
    virtual IActionPtr removeAction(const IActionPtr& action) = 0;
};

} // namespace os::kernel::action
