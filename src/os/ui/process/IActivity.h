/*
 * Declares what a process step offers its process and its editors: a link back to the process and
 * four texts.
 */
#pragma once

#include "os/kernel/lang/IValueObject.h"

namespace os::ui::process {

// Only declared, because IProcess.h includes this header by way of the adapter and factory
// headers.
class IProcess;

// One step of a process.
class IActivity : public virtual kernel::lang::IValueObject {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IProcess> process() const = 0;
    virtual void setProcess(const std::shared_ptr<IProcess>& process) = 0;
    virtual QString id() const = 0;
    virtual void setId(const QString& id) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString label() const = 0;
    virtual void setLabel(const QString& label) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
};

using IActivityPtr = std::shared_ptr<IActivity>;

} // namespace os::ui::process
