#pragma once

#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/IBindableObject.h"

namespace os::kernel::lang {

// A Bindable that shows only some of its wrapped object's names (include and
// exclude lists, stored as given, not copied), carries a description of what
// it wraps, and travels through object streams as the plain record of its
// visible properties.
class BindableObject : public Bindable, public virtual IBindableObject {
    RT_OBJECT
public:
    explicit BindableObject(const rt::Value& object = rt::Value::null(), const rt::Value& metadata = rt::Value::null());

    rt::Value getMetadata() const override { return m_metadata; }
    void setMetadata(const rt::Value& metadata) override { m_metadata = metadata; }
    rt::ArrayPtr getIncludeProperties() const override { return m_includeProperties; }
    void setIncludeProperties(const rt::ArrayPtr& names) override { m_includeProperties = names; }
    rt::ArrayPtr getExcludeProperties() const override { return m_excludeProperties; }
    void setExcludeProperties(const rt::ArrayPtr& names) override { m_excludeProperties = names; }

    // One plain record of every visible name and its value; metadata and the
    // lists stay behind.
    void writeExternal(rt::IDataOutput& output) const override;
    // Writes each key of the record read through this proxy, so hidden names
    // are not stored and every change is announced.
    void readExternal(rt::IDataInput& input) override;

protected:
    // Always a BindableObjectPropertyHandler, even when the wrapped object is
    // a handler itself.
    IPropertyHandlerPtr createPropertyHandler() override;

private:
    rt::Value m_metadata = rt::Value::null();
    rt::ArrayPtr m_includeProperties;
    rt::ArrayPtr m_excludeProperties;
};

using BindableObjectPtr = std::shared_ptr<BindableObject>;

} // namespace os::kernel::lang
