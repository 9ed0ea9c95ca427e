#include "os/zarn/audit/AuditClasses.h"

#include "os/zarn/audit/AuditController.h"
#include "rt/core/Class.h"

namespace os::zarn::audit {

void registerAuditClasses()
{
    rt::registerClasses<AuditController>();
}

} // namespace os::zarn::audit
