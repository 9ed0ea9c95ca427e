#include "os/ui/graphic/GraphicClasses.h"

#include "os/ui/graphic/IConnector.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

void registerGraphicClasses()
{
    rt::registerClasses<IConnector>();
}

} // namespace os::ui::graphic
