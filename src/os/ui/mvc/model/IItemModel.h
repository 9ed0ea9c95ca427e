#pragma once

#include "os/ui/mvc/model/IModel.h"

namespace os::ui::mvc::model {

// The model of an item.
class IItemModel : public virtual IModel {
    RT_INTERFACE
};

} // namespace os::ui::mvc::model
