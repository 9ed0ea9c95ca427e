/*
 * Makes the audit controller and its two value classes known to the class registry.
 */
#include "os/zarn/audit/AuditClasses.h"

#include "os/zarn/audit/AuditController.h"
#include "os/zarn/audit/AuditVO.h"
#include "os/zarn/audit/ViewDataVO.h"
#include "rt/core/Class.h"

namespace os::zarn::audit {

void registerAuditClasses()
{
    rt::registerClasses<AuditController, AuditVO, ViewDataVO>();
}

} // namespace os::zarn::audit
