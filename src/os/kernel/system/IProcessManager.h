#pragma once

#include "rt/events/IEventDispatcher.h"

namespace os::kernel::system {

// Outside programs and documents started by the application.
class IProcessManager : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    // Starts the program or document at the path with those data.
    virtual rt::Value open(const QString& path, const rt::Value& data = rt::Value::null(),
                           const rt::Value& context = rt::Value::null(), const rt::Value& home = rt::Value::null()) = 0;
    // Ends a process that open() started.
    virtual rt::Value close(const rt::Value& process, bool force = false) = 0;
};

using IProcessManagerPtr = std::shared_ptr<IProcessManager>;

} // namespace os::kernel::system
