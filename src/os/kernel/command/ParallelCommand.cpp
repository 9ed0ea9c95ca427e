#include "os/kernel/command/ParallelCommand.h"

#include "rt/Class.h"
#include "rt/IList.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(ParallelCommand, "os.kernel.command::ParallelCommand", b)
{
    b.base<CompositeCommand>().implements<IParallelCommand>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        QList<ICommandPtr> commands;
        if (auto list = args.empty() ? nullptr : args[0].as<rt::IList>()) {
            for (int i = 0; i < list->length(); ++i)
                commands.append(list->getItemAt(i).as<ICommand>());
        }
        return rt::make<ParallelCommand>(commands);
    });
}

ParallelCommand::ParallelCommand(const QList<ICommandPtr>& commands) : CompositeCommand(PARALLEL, commands) {}

ParallelCommand::~ParallelCommand() = default;

} // namespace os::kernel::command
