/*
 * Gives the interface for identity a runtime record without parents.
 */
#include "os/kernel/data/IIdentifiable.h"

namespace os::kernel::data {

RT_DEFINE_INTERFACE(IIdentifiable, "os.kernel.data::IIdentifiable", b) {}

} // namespace os::kernel::data
