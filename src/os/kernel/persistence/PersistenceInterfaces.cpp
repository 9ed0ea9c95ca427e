// The class records of this folder's interfaces.
#include "os/kernel/persistence/IPersistenceManager.h"

#include "rt/core/Class.h"

namespace os::kernel::persistence {

RT_DEFINE_INTERFACE(IPersistenceManager, "os.kernel.persistence::IPersistenceManager", b) {}

} // namespace os::kernel::persistence
