/*
 * Hands SEQUENCE and the children to the composite base, and lets the class be made from an
 * argument list.
 */
#include "os/kernel/command/SequenceCommand.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(SequenceCommand, "os.kernel.command::SequenceCommand", b)
{
    // Only the first argument counts: commandsOf turns it into the child list.
    b.base<CompositeCommand>().implements<ISequenceCommand>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        return rt::make<SequenceCommand>(CompositeCommand::commandsOf(rt::argumentOr(args, 0)));
    });
}

SequenceCommand::SequenceCommand(const QList<ICommandPtr>& commands) : CompositeCommand(SEQUENCE, commands) {}

SequenceCommand::~SequenceCommand() = default;

} // namespace os::kernel::command
