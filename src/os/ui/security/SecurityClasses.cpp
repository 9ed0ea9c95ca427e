/*
 * Hands the security records, the service, the manager, their two interfaces and the login form to
 * the class registry in a single call, so a class added to this folder must join the list here to
 * be registered with them.
 */
#include "os/ui/security/SecurityClasses.h"

#include "os/ui/security/Group.h"
#include "os/ui/security/ISecurityManager.h"
#include "os/ui/security/ISecurityService.h"
#include "os/ui/security/LoginController.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/Permission.h"
#include "os/ui/security/Role.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/security/SecurityRecord.h"
#include "os/ui/security/SecurityService.h"
#include "os/ui/security/User.h"
#include "rt/core/Class.h"

namespace os::ui::security {

void registerSecurityClasses()
{
    rt::registerClasses<SecurityRecord, Permission, Role, Group, User, ISecurityService, SecurityService,
                        ISecurityManager, SecurityManager, LoginController, LoginView>();
}

} // namespace os::ui::security
