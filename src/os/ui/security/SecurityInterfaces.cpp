// The class records of this folder's interfaces.
#include "os/ui/security/ISecurityManager.h"
#include "os/ui/security/ISecurityService.h"
#include "rt/core/Class.h"

namespace os::ui::security {

RT_DEFINE_INTERFACE(ISecurityManager, "os.ui.security::ISecurityManager", b) {}

RT_DEFINE_INTERFACE(ISecurityService, "os.ui.security::ISecurityService", b)
{
    b.implements<rpc::IService>();
}

} // namespace os::ui::security
