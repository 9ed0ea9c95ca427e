#include "os/zarn/controller/ControllerClasses.h"

#include "os/zarn/controller/ApplicationController.h"
#include "os/zarn/controller/UserLoginController.h"
#include "rt/core/Class.h"

namespace os::zarn::controller {

void registerControllerClasses()
{
    rt::registerClasses<ApplicationController, UserLoginController>();
}

} // namespace os::zarn::controller
