/*
 * Describes IBindableObject to the runtime with both its C++ bases, IBindable and
 * rt::IExternalizable.
 */
#include "os/kernel/lang/IBindableObject.h"

namespace os::kernel::lang {

RT_DEFINE_INTERFACE(IBindableObject, "os.kernel.lang::IBindableObject", b)
{
    b.implements<IBindable>().implements<rt::IExternalizable>();
}

} // namespace os::kernel::lang
