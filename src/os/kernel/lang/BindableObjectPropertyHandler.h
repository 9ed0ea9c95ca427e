#pragma once

#include "os/kernel/lang/IBindableObject.h"
#include "os/kernel/lang/ObjectPropertyHandler.h"

namespace os::kernel::lang {

// The property handler of a BindableObject: only visible names reach the
// wrapped object. A name is visible when the owner's include list is empty or
// holds it, and its exclude list does not (entries compared loosely). A
// hidden name is absent, reads as null, is not written (and nothing is sent)
// and cannot be deleted.
class BindableObjectPropertyHandler : public ObjectPropertyHandler {
    RT_OBJECT
public:
    explicit BindableObjectPropertyHandler(const IProxyPtr& owner = nullptr);

    void setOwner(const IProxyPtr& owner) override;

    // The include list's entries when it has any (present in the wrapped
    // object or not), otherwise the wrapped object's names; excluded names
    // removed. A new list: the owner's lists stay as they are.
    rt::ArrayPtr getPropertyNames() override;
    bool hasProperty(const rt::Value& name) override;
    rt::Value getProperty(const rt::Value& name) override;
    void setProperty(const rt::Value& name, const rt::Value& value) override;
    bool deleteProperty(const rt::Value& name) override;

protected:
    bool includeIn(const rt::Value& name) const;
    bool excludeFrom(const rt::Value& name) const;
    bool isVisible(const rt::Value& name) const { return includeIn(name) && !excludeFrom(name); }

private:
    IBindableObjectPtr bindableObject() const { return m_bindableObject.lock(); }

    std::weak_ptr<IBindableObject> m_bindableObject;
};

} // namespace os::kernel::lang
