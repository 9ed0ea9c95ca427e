#pragma once

#include "os/kernel/command/ICompositeCommand.h"

namespace os::kernel::command {

// A composite fixed to run its children in sequence.
class ISequenceCommand : public virtual ICompositeCommand {
    RT_INTERFACE
};

using ISequenceCommandPtr = std::shared_ptr<ISequenceCommand>;

} // namespace os::kernel::command
