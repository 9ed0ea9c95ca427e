#include "os/ui/skin/flat/FlatClasses.h"

#include "os/ui/skin/flat/CalloutSkin.h"
#include "rt/core/Class.h"

namespace os::ui::skin::flat {

void registerFlatClasses()
{
    rt::registerClasses<CalloutSkin>();
}

} // namespace os::ui::skin::flat
