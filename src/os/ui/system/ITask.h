#pragma once

#include "os/ui/category/IClassifiableCategorizable.h"
#include "rt/collections/IList.h"

namespace os::ui::system {

class IJob;

// A unit of scheduled work that the application server runs; its jobs are
// its schedules.
class ITask : public virtual category::IClassifiableCategorizable {
    RT_INTERFACE
public:
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    virtual rt::IListPtr jobs() const = 0;
    virtual void setJobs(const rt::IListPtr& jobs) = 0;
    virtual std::shared_ptr<IJob> job() const = 0;
    virtual void setJob(const std::shared_ptr<IJob>& job) = 0;
};

using ITaskPtr = std::shared_ptr<ITask>;

} // namespace os::ui::system
