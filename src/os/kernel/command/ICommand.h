#pragma once

#include "os/kernel/event/IEventListener.h"
#include "os/kernel/lang/IDataObject.h"

namespace os::kernel::command {

class ICommand;
using ICommandPtr = std::shared_ptr<ICommand>;

// The framework's unit of work: a data object that runs by execute and does
// its work in handle. Its texts and icon announce changes as "propertyChange".
class ICommand : public virtual lang::IDataObject, public virtual event::IEventListener {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString mode() const = 0;
    virtual void setMode(const QString& mode) = 0;
    // The event type that triggers the command.
    virtual QString event() const = 0;
    virtual void setEvent(const QString& event) = 0;
    // An image source, or a text.
    virtual rt::Value icon() const = 0;
    virtual void setIcon(const rt::Value& icon) = 0;

    // A context slot of its own, apart from the data object's context.
    virtual rt::Value getCommandContext() const = 0;
    virtual ICommandPtr setCommandContext(const rt::Value& context) = 0;

    // Runs the command; gives what handle gives.
    virtual rt::Value execute() = 0;
};

} // namespace os::kernel::command
