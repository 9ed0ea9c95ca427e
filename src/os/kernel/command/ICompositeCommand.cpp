/*
 * Builds the runtime class record that places ICompositeCommand under IAsyncCommand.
 */
#include "os/kernel/command/ICompositeCommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(ICompositeCommand, "os.kernel.command::ICompositeCommand", b)
{
    b.implements<IAsyncCommand>();
}

} // namespace os::kernel::command
