#pragma once

#include "os/ui/mvc/model/IItemModel.h"

namespace os::ui::mvc::model {

// The model of a component that holds items.
class IContentModel : public virtual IItemModel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
