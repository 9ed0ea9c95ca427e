#include "os/mobile/MobileClasses.h"

#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/mobile/media/MediaClasses.h"
#include "os/ui/UiClasses.h"
#include "rt/core/Class.h"

namespace os::mobile {

void registerMobileClasses()
{
    ui::registerUiClasses();
    // Mobile looks of the framework's controls.
    rt::registerClasses<control::date::DateFieldSkin>();
    media::registerMediaClasses();
}

} // namespace os::mobile
