#pragma once

#include "rt/amf/IExternalizable.h"
#include "rt/xml/Xml.h"

namespace os::kernel::data {

// An object with an XML form: reading `xml` (getXML) gives its element, and
// assigning `xml` (setXML) makes it read itself from one; changes of the
// element are announced as "xmlChange". The form also travels through byte
// streams (writeExternal/readExternal).
class IXmlAware : public virtual rt::IExternalizable {
    RT_INTERFACE
public:
    // The option is null unless a caller asks for more (see Data).
    virtual rt::XmlPtr getXML(const rt::Value& option = rt::Value::null()) = 0;
    virtual void setXML(const rt::XmlPtr& xml, const rt::Value& option = rt::Value::null()) = 0;
};

using IXmlAwarePtr = std::shared_ptr<IXmlAware>;

} // namespace os::kernel::data
