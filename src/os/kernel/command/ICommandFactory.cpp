/*
 * Builds the runtime class record that places ICommandFactory under rt::IFactory.
 */
#include "os/kernel/command/ICommandFactory.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(ICommandFactory, "os.kernel.command::ICommandFactory", b)
{
    b.implements<rt::IFactory>();
}

} // namespace os::kernel::command
