/*
 * Puts the shell and the classes it works with into the class registry in one call, so that
 * start-up code names this function and not the classes.
 */
#include "os/mobile/application/ApplicationClasses.h"

#include "os/mobile/application/MobileApplication.h"
#include "os/mobile/application/MobileApplicationClassLoader.h"
#include "os/mobile/application/MobileApplicationController.h"
#include "os/mobile/application/MobileApplicationSkin.h"
#include "rt/core/Class.h"

namespace os::mobile::application {

void registerApplicationClasses()
{
    rt::registerClasses<MobileApplication, MobileApplicationSkin, MobileApplicationController,
                        MobileApplicationClassLoader>();
}

} // namespace os::mobile::application
