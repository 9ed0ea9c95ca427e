/*
 * Registers the sign-in controller with the runtime's class registry; further controllers of this
 * namespace join the list.
 */
#include "os/zarn/security/acl/controller/ControllerClasses.h"

#include "os/zarn/security/acl/controller/UserLoginController.h"
#include "rt/core/Class.h"

namespace os::zarn::security::acl::controller {

void registerControllerClasses()
{
    rt::registerClasses<UserLoginController>();
}

} // namespace os::zarn::security::acl::controller
