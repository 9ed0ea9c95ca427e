#pragma once

#include "os/kernel/lang/BindableObjectPropertyHandler.h"

namespace os::kernel::lang {

// The handler of a Properties list: with an object type as the owner's
// metadata the names are the type's attribute names (the include and exclude
// lists do not filter them); otherwise as BindableObjectPropertyHandler.
class PropertiesPropertyHandler : public BindableObjectPropertyHandler {
    RT_OBJECT
public:
    explicit PropertiesPropertyHandler(const IProxyPtr& owner = nullptr);

    rt::ArrayPtr getPropertyNames() override;
    bool hasProperty(const rt::Value& name) override;
};

} // namespace os::kernel::lang
