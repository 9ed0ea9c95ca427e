/*
 * Builds the runtime class record that places IParallelCommand under ICompositeCommand.
 */
#include "os/kernel/command/IParallelCommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(IParallelCommand, "os.kernel.command::IParallelCommand", b)
{
    b.implements<ICompositeCommand>();
}

} // namespace os::kernel::command
