#pragma once

namespace os::zarn::audit {

void registerAuditClasses();

} // namespace os::zarn::audit
