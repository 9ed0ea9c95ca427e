/*
 * Records the event, XML and cloning interfaces as IData's runtime parents.
 */
#include "os/kernel/data/IData.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IData, "os.kernel.data::IData", b)
{
    b.implements<rt::IEventDispatcher>().implements<IXmlAware>().implements<lang::ICloneable>();
}

} // namespace os::kernel::data
