#pragma once

#include "os/kernel/command/ICommand.h"

namespace os::kernel::command {

// A command that the command manager registers on the global event bus for
// the event type of its name.
class IEventCommand : public virtual ICommand {
    RT_INTERFACE
};

using IEventCommandPtr = std::shared_ptr<IEventCommand>;

} // namespace os::kernel::command
