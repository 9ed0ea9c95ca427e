/*
 * Gives the interface for data holders a runtime record without parents.
 */
#include "os/kernel/data/IDataAware.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IDataAware, "os.kernel.data::IDataAware", b) {}

} // namespace os::kernel::data
