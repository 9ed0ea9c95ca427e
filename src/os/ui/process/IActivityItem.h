#pragma once

#include "os/ui/mvc/view/IItem.h"

namespace os::ui::process {

// Marks the item components that show one activity on the process canvas;
// their data is the activity.
class IActivityItem : public virtual mvc::view::IItem {
    RT_INTERFACE
};

} // namespace os::ui::process
