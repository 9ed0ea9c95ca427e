/*
 * Registers IType with the runtime as both a data object and metadata.
 */
#include "os/kernel/lang/IType.h"

namespace os::kernel::lang {

// The parents repeat the C++ base list of IType, which the record states separately.
RT_DEFINE_INTERFACE(IType, "os.kernel.lang::IType", b)
{
    b.implements<IDataObject>().implements<data::IMetadata>();
}

} // namespace os::kernel::lang
