#pragma once

#include "os/kernel/data/IDataAware.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IPropertiesAware.h"
#include "os/ui/mvc/view/IMetamodelAware.h"

namespace os::ui::mvc::view {

// Shows one data item with its description, metadata, context and
// properties. The toolkit's data-renderer contract (`data`) is met through
// IDataAware's `data`; a C++ class that must also be a toolkit data renderer
// says so through the toolkit's item-renderer contract (IItemRenderer).
class IDataRenderer : public virtual IMetamodelAware,
                      public virtual kernel::data::IMetadataAware,
                      public virtual kernel::data::IDataAware,
                      public virtual kernel::lang::IContextAware,
                      public virtual kernel::lang::IPropertiesAware {
    RT_INTERFACE
};

} // namespace os::ui::mvc::view
