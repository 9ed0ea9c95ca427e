#pragma once

#include "os/kernel/lang/IMetaObject.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/kernel/lang/MetaValue.h"

namespace os::kernel::lang {

// A meta value whose data type is an object type.
class MetaObject : public MetaValue, public virtual IMetaObject {
    RT_OBJECT
public:
    MetaObject();
    ~MetaObject() override;

    // The data type when it is an object type, else null.
    IObjectTypePtr objectType() const override;
    void setObjectType(const IObjectTypePtr& objectType) override;
};

} // namespace os::kernel::lang
