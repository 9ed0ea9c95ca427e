#include "os/ui/graphic/GraphicClasses.h"

#include "os/ui/graphic/Connector.h"
#include "os/ui/graphic/ConnectorMetamodel.h"
#include "os/ui/graphic/GraphicEditor.h"
#include "os/ui/graphic/IConnector.h"
#include "rt/core/Class.h"

namespace os::ui::graphic {

void registerGraphicClasses()
{
    rt::registerClasses<IConnector, ConnectorMetamodel, Connector, GraphicEditor>();
}

} // namespace os::ui::graphic
