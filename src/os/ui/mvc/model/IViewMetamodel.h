#pragma once

#include "os/ui/mvc/model/IContentMetamodel.h"

namespace os::ui::mvc::model {

// The description of a screen.
class IViewMetamodel : public virtual IContentMetamodel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
