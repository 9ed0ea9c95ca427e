#pragma once

#include "os/kernel/command/CompositeCommand.h"
#include "os/kernel/command/ISequenceCommand.h"

namespace os::kernel::command {

// A composite that runs its children in sequence.
class SequenceCommand : public CompositeCommand, public virtual ISequenceCommand {
    RT_OBJECT
public:
    explicit SequenceCommand(const QList<ICommandPtr>& commands = {});
    ~SequenceCommand() override;
};

using SequenceCommandPtr = std::shared_ptr<SequenceCommand>;

} // namespace os::kernel::command
