#pragma once

#include "os/ui/mvc/view/IDisplayable.h"

namespace os::ui::navigation {

// A navigation entry: what opened a view, into which target, with which data.
class INavigation : public mvc::view::IDisplayable {
    RT_INTERFACE
};

using INavigationPtr = std::shared_ptr<INavigation>;

} // namespace os::ui::navigation
