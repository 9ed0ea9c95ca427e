#pragma once

#include "os/kernel/lang/IBindable.h"
#include "rt/core/Array.h"
#include "rt/amf/IExternalizable.h"

namespace os::kernel::lang {

// A bindable proxy with a description of what it wraps and lists of the names
// it shows (include) and hides (exclude); it travels through object streams
// as the plain record of its visible properties.
class IBindableObject : public virtual IBindable, public virtual rt::IExternalizable {
    RT_INTERFACE
public:
    virtual rt::Value getMetadata() const = 0;
    virtual void setMetadata(const rt::Value& metadata) = 0;
    virtual rt::ArrayPtr getIncludeProperties() const = 0;
    virtual void setIncludeProperties(const rt::ArrayPtr& names) = 0;
    virtual rt::ArrayPtr getExcludeProperties() const = 0;
    virtual void setExcludeProperties(const rt::ArrayPtr& names) = 0;
};

using IBindableObjectPtr = std::shared_ptr<IBindableObject>;

} // namespace os::kernel::lang
