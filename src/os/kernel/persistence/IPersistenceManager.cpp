/*
 * Gives the settings store interface its runtime class record, without a parent interface.
 */
#include "os/kernel/persistence/IPersistenceManager.h"

namespace os::kernel::persistence {

RT_DEFINE_INTERFACE(IPersistenceManager, "os.kernel.persistence::IPersistenceManager", b) {}

} // namespace os::kernel::persistence
