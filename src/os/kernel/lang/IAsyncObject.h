#pragma once

#include "os/kernel/command/IAsyncCommand.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::lang {

class IAsyncObject;
using IAsyncObjectPtr = std::shared_ptr<IAsyncObject>;

// An object that makes asynchronous commands by name: call() makes one and
// runs it, createCommand() makes one and leaves it to the caller to run.
// Either way the caller listens on the command it gets back.
class IAsyncObject : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // The command of that name with the arguments as its context, executed.
    virtual command::IAsyncCommandPtr call(const QString& name, const rt::ValueList& args = {}) = 0;
    // The command of that name, not executed.
    virtual command::IAsyncCommandPtr createCommand(const QString& name, const rt::Value& context = rt::Value::null(),
                                                    const rt::Value& owner = rt::Value::null()) = 0;
};

} // namespace os::kernel::lang
