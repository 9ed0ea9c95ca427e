/*
 * Enters the text skins' common base in the class registry through one call.
 */
#include "os/ui/control/text/TextClasses.h"

#include "os/ui/control/text/BaseTextSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::text {

void registerTextClasses()
{
    rt::registerClasses<BaseTextSkin>();
}

} // namespace os::ui::control::text
