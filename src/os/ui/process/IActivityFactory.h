#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/ui/process/IActivity.h"
#include "rt/xml/Xml.h"

namespace os::ui::process {

// Turns activity elements of one process type into activities; it also
// makes the items of the process's activities collection (asked to create
// one from an element).
class IActivityFactory : public virtual kernel::lang::IFactory {
    RT_INTERFACE
public:
    virtual std::shared_ptr<IProcess> process() const = 0;
    virtual void setProcess(const std::shared_ptr<IProcess>& process) = 0;
    virtual IActivityPtr createActivity(const QString& type, const rt::Value& data = rt::Value::null()) = 0;
    // None for an element the factory does not understand: it is skipped.
    virtual IActivityPtr createActivityXML(const rt::XmlPtr& element) = 0;
};

using IActivityFactoryPtr = std::shared_ptr<IActivityFactory>;

} // namespace os::ui::process
