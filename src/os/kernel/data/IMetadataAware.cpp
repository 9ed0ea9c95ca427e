/*
 * Gives the interface for metadata holders a record without parents.
 */
#include "os/kernel/data/IMetadataAware.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IMetadataAware, "os.kernel.data::IMetadataAware", b) {}

} // namespace os::kernel::data
