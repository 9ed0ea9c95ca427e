// The class records of this folder's interfaces.
#include "os/kernel/command/IAsyncCommand.h"
#include "os/kernel/command/ICommand.h"
#include "os/kernel/command/ICommandFactory.h"
#include "os/kernel/command/ICommandManager.h"
#include "os/kernel/command/ICompositeCommand.h"
#include "os/kernel/command/IEventCommand.h"
#include "os/kernel/command/IParallelCommand.h"
#include "os/kernel/command/ISequenceCommand.h"
#include "rt/core/Class.h"

namespace os::kernel::command {

RT_DEFINE_INTERFACE(IAsyncCommand, "os.kernel.command::IAsyncCommand", b)
{
    b.implements<ICommand>().implements<lang::IOwnerAware>();
}

RT_DEFINE_INTERFACE(ICommand, "os.kernel.command::ICommand", b)
{
    b.implements<lang::IDataObject>().implements<event::IEventListener>();
}

RT_DEFINE_INTERFACE(ICommandFactory, "os.kernel.command::ICommandFactory", b)
{
    b.implements<rt::IFactory>();
}

// The record reaches rt::IFactory through ICommandFactory, so a manager can stand wherever a
// command factory is wanted.
RT_DEFINE_INTERFACE(ICommandManager, "os.kernel.command::ICommandManager", b)
{
    b.implements<ICommandFactory>();
}

// A composite is itself an asynchronous command, so it can be a child of another composite, which
// then waits for its answer as for any other asynchronous child.
RT_DEFINE_INTERFACE(ICompositeCommand, "os.kernel.command::ICompositeCommand", b)
{
    b.implements<IAsyncCommand>();
}

RT_DEFINE_INTERFACE(IEventCommand, "os.kernel.command::IEventCommand", b)
{
    b.implements<ICommand>().implements<event::IEventListener>();
}

// The parallel and the sequence kind have the same ancestry and differ in these records only by
// name.
RT_DEFINE_INTERFACE(IParallelCommand, "os.kernel.command::IParallelCommand", b)
{
    b.implements<ICompositeCommand>();
}

RT_DEFINE_INTERFACE(ISequenceCommand, "os.kernel.command::ISequenceCommand", b)
{
    b.implements<ICompositeCommand>();
}

} // namespace os::kernel::command
