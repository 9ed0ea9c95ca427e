#include "os/kernel/command/SequenceCommand.h"

#include "rt/Class.h"
#include "rt/IList.h"

namespace os::kernel::command {

RT_DEFINE_CLASS(SequenceCommand, "os.kernel.command::SequenceCommand", b)
{
    b.base<CompositeCommand>().implements<ISequenceCommand>().factory([](const rt::ValueList& args) -> rt::ObjectPtr {
        QList<ICommandPtr> commands;
        if (auto list = args.empty() ? nullptr : args[0].as<rt::IList>()) {
            for (int i = 0; i < list->length(); ++i)
                commands.append(list->getItemAt(i).as<ICommand>());
        }
        return rt::make<SequenceCommand>(commands);
    });
}

SequenceCommand::SequenceCommand(const QList<ICommandPtr>& commands) : CompositeCommand(SEQUENCE, commands) {}

SequenceCommand::~SequenceCommand() = default;

} // namespace os::kernel::command
