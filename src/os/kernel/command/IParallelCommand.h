#pragma once

#include "os/kernel/command/ICompositeCommand.h"

namespace os::kernel::command {

// A composite fixed to run its children in parallel.
class IParallelCommand : public virtual ICompositeCommand {
    RT_INTERFACE
};

using IParallelCommandPtr = std::shared_ptr<IParallelCommand>;

} // namespace os::kernel::command
