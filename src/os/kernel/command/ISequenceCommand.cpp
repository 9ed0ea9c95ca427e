/*
 * Builds the runtime class record that places ISequenceCommand under ICompositeCommand.
 */
#include "os/kernel/command/ISequenceCommand.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(ISequenceCommand, "os.kernel.command::ISequenceCommand", b)
{
    b.implements<ICompositeCommand>();
}

} // namespace os::kernel::command
