/*
 * Registers the class with the runtime's type system, directly under rt::Object and with no
 * members, so that its type can travel as a value.
 */
#include "os/mobile/application/MobileApplicationClassLoader.h"

#include "rt/core/Class.h"

namespace os::mobile::application {

RT_DEFINE_CLASS(MobileApplicationClassLoader, "os.mobile.application::MobileApplicationClassLoader", b)
{
    b.base<rt::Object>();
}

MobileApplicationClassLoader::MobileApplicationClassLoader() = default;
MobileApplicationClassLoader::~MobileApplicationClassLoader() = default;

} // namespace os::mobile::application
