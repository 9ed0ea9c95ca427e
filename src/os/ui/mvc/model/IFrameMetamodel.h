#pragma once

#include "os/ui/mvc/model/IViewMetamodel.h"

namespace os::ui::mvc::model {

// The description of a frame: a screen that holds other screens.
class IFrameMetamodel : public virtual IViewMetamodel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
