#pragma once

#include "os/ui/mvc/model/IContentModel.h"

namespace os::ui::mvc::model {

// The model of a screen.
class IViewModel : public virtual IContentModel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
