#pragma once

#include "os/ui/process/IActivity.h"
#include "rt/collections/IList.h"

namespace os::ui::process::bpel {

// The activity that runs its children in order; a process's root activity.
class ISequence : public virtual IActivity {
    RT_INTERFACE
public:
    virtual rt::IListPtr children() const = 0;
    virtual void setChildren(const rt::IListPtr& children) = 0;
};

using ISequencePtr = std::shared_ptr<ISequence>;

} // namespace os::ui::process::bpel
