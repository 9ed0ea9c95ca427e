#pragma once

#include "os/kernel/core/IAdapter.h"
#include "os/ui/process/IActivityFactory.h"

namespace os::ui::process {

// What a process type brings: the factory of its activities, and its own
// state kept in the process variables. getVariables runs after the
// variables were read, setVariables just before they are written.
class IProcessAdapter : public virtual kernel::core::IAdapter {
    RT_INTERFACE
public:
    virtual IActivityFactoryPtr activityFactory() const = 0;
    virtual void setActivityFactory(const IActivityFactoryPtr& factory) = 0;
    virtual void getVariables() = 0;
    virtual void setVariables() = 0;
};

using IProcessAdapterPtr = std::shared_ptr<IProcessAdapter>;

} // namespace os::ui::process
