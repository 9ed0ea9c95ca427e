/*
 * Gives the asynchronous command interface its class record, naming its two parent interfaces.
 */
#include "os/kernel/command/IAsyncCommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(IAsyncCommand, "os.kernel.command::IAsyncCommand", b)
{
    b.implements<ICommand>().implements<lang::IOwnerAware>();
}

} // namespace os::kernel::command
