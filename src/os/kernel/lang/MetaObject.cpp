/*
 * Narrows the data type of a MetaValue to an object type. Nothing is stored here: both accessors
 * go through the inherited data type, so there is no second copy to keep in step.
 */
#include "os/kernel/lang/MetaObject.h"

#include "rt/core/Class.h"

namespace os::kernel::lang {

RT_DEFINE_CLASS(MetaObject, "os.kernel.lang::MetaObject", b)
{
    b.base<MetaValue>()
        .implements<IMetaObject>()
        .property("objectType", &MetaObject::objectType, &MetaObject::setObjectType)
        .factory([](const rt::ValueList&) -> rt::ObjectPtr { return rt::make<MetaObject>(); });
}

MetaObject::MetaObject() = default;
MetaObject::~MetaObject() = default;

IObjectTypePtr MetaObject::objectType() const
{
    return std::dynamic_pointer_cast<IObjectType>(dataType());
}

void MetaObject::setObjectType(const IObjectTypePtr& objectType)
{
    // A null pointer clears the data type, as setDataType() does.
    setDataType(objectType);
}

} // namespace os::kernel::lang
