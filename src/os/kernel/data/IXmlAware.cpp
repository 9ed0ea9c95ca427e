/*
 * Records IXmlAware as externalizable, matching its C++ base class.
 */
#include "os/kernel/data/IXmlAware.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IXmlAware, "os.kernel.data::IXmlAware", b)
{
    b.implements<rt::IExternalizable>();
}

} // namespace os::kernel::data
