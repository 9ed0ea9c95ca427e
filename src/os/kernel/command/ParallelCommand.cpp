/*
 * Hands PARALLEL and the children to the composite base, and lets the class be made from an
 * argument list.
 */
#include "os/kernel/command/ParallelCommand.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(ParallelCommand, "os.kernel.command::ParallelCommand", b)
{
    // Only the first argument counts: commandsOf turns it into the child list.
    b.base<CompositeCommand>().implements<IParallelCommand>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        return rt::make<ParallelCommand>(CompositeCommand::commandsOf(rt::argumentOr(args, 0)));
    });
}

ParallelCommand::ParallelCommand(const QList<ICommandPtr>& commands) : CompositeCommand(PARALLEL, commands) {}

ParallelCommand::~ParallelCommand() = default;

} // namespace os::kernel::command
