/*
 * Registers IValueObject with the runtime, joining data, metadata, properties and serialization in
 * one record.
 */
#include "os/kernel/lang/IValueObject.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IValueObject, "os.kernel.lang::IValueObject", b)
{
    b.implements<data::IData>()
        .implements<data::IMetadataAware>()
        .implements<IPropertiesAware>()
        .implements<data::ISerializable>();
}

} // namespace os::kernel::lang
