/*
 * Hands the controller classes to the runtime's class registry in a single call, so that a caller
 * needs neither their headers nor their names.
 */
#include "os/zarn/controller/ControllerClasses.h"

#include "os/zarn/controller/ApplicationController.h"
#include "os/zarn/controller/ApplicationUpdater.h"
#include "os/zarn/controller/ClientController.h"
#include "os/zarn/controller/ClientVO.h"
#include "os/zarn/controller/UserController.h"
#include "rt/core/Class.h"

namespace os::zarn::controller {

void registerControllerClasses()
{
    rt::registerClasses<ApplicationController, ApplicationUpdater, ClientController, ClientVO, UserController>();
}

} // namespace os::zarn::controller
