#pragma once

#include "os/ui/mvc/model/IViewModel.h"

namespace os::ui::mvc::model {

// The model of a frame.
class IFrameModel : public virtual IViewModel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
