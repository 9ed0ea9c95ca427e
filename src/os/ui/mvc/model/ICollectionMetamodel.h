#pragma once

#include "os/ui/mvc/model/IContentMetamodel.h"

namespace os::ui::mvc::model {

// The description of a list of items.
class ICollectionMetamodel : public virtual IContentMetamodel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
