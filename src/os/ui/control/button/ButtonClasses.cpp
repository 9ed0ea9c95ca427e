/*
 * Puts the shared button skin base into the class registry with one call.
 */
#include "os/ui/control/button/ButtonClasses.h"

#include "os/ui/control/button/BaseButtonSkin.h"
#include "rt/core/Class.h"

namespace os::ui::control::button {

void registerButtonClasses()
{
    rt::registerClasses<BaseButtonSkin>();
}

} // namespace os::ui::control::button
