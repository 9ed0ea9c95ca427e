/*
 * Builds the runtime class record of IEventCommand, with command and event listener as parents.
 */
#include "os/kernel/command/IEventCommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(IEventCommand, "os.kernel.command::IEventCommand", b)
{
    b.implements<ICommand>().implements<event::IEventListener>();
}

} // namespace os::kernel::command
