/*
 * Gives the browser tests a hook that registers the mobile classes.
 */
#include "os/mobile/MobileClasses.h"

void registerWebTestClasses()
{
    os::mobile::registerMobileClasses();
}
