#pragma once

#include "os/kernel/command/CompositeCommand.h"
#include "os/kernel/command/IParallelCommand.h"

namespace os::kernel::command {

// A composite that runs its children in parallel.
class ParallelCommand : public CompositeCommand, public virtual IParallelCommand {
    RT_OBJECT
public:
    explicit ParallelCommand(const QList<ICommandPtr>& commands = {});
    ~ParallelCommand() override;
};

using ParallelCommandPtr = std::shared_ptr<ParallelCommand>;

} // namespace os::kernel::command
