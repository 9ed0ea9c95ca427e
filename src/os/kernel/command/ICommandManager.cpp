/*
 * Builds the runtime class record that places ICommandManager under ICommandFactory.
 */
#include "os/kernel/command/ICommandManager.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(ICommandManager, "os.kernel.command::ICommandManager", b)
{
    b.implements<ICommandFactory>();
}

} // namespace os::kernel::command
