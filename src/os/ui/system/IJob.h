/*
 * Lets a task and its jobs refer to each other through interfaces: this header and ITask.h each
 * declare the other's type forward, so neither includes the other.
 */
#pragma once

#include "os/kernel/lang/IValueObject.h"

namespace os::ui::system {

class ITask;

// One schedule of a task: a repeat trigger or a cron trigger.
class IJob : public virtual kernel::lang::IValueObject {
    RT_INTERFACE
public:
    // Job returns null here while it has no task or once that task is gone.
    virtual std::shared_ptr<ITask> task() const = 0;
    virtual void setTask(const std::shared_ptr<ITask>& task) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
};

using IJobPtr = std::shared_ptr<IJob>;

} // namespace os::ui::system
