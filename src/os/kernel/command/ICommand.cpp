/*
 * Builds the runtime class record of ICommand, with data object and event listener as parents.
 */
#include "os/kernel/command/ICommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(ICommand, "os.kernel.command::ICommand", b)
{
    b.implements<lang::IDataObject>().implements<event::IEventListener>();
}

} // namespace os::kernel::command
