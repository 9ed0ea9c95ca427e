#pragma once

#include "os/kernel/data/IXmlAware.h"
#include "os/kernel/lang/ICloneable.h"
#include "rt/events/IEventDispatcher.h"

namespace os::kernel::data {

// The record contract of the XML-backed object model: an event source and a
// cloneable value with an XML form, written by marshal and read by unmarshal.
class IData : public virtual rt::IEventDispatcher, public virtual IXmlAware, public virtual lang::ICloneable {
    RT_INTERFACE
public:
    virtual void marshal(const rt::XmlPtr& xml) = 0;
    virtual void unmarshal(const rt::XmlPtr& xml) = 0;
};

using IDataPtr = std::shared_ptr<IData>;

} // namespace os::kernel::data
