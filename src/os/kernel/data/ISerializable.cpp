/*
 * Records that whatever is serializable is also identifiable at run time.
 */
#include "os/kernel/data/ISerializable.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(ISerializable, "os.kernel.data::ISerializable", b)
{
    b.implements<IIdentifiable>();
}

} // namespace os::kernel::data
