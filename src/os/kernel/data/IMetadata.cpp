/*
 * Records metadata as a kind of IData at run time.
 */
#include "os/kernel/data/IMetadata.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IMetadata, "os.kernel.data::IMetadata", b)
{
    b.implements<IData>();
}

} // namespace os::kernel::data
