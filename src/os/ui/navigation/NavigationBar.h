#pragma once

#include "os/ui/navigation/NavigationList.h"

namespace os::ui::navigation {

// A navigation list whose rows are buttons (NavigationBarItemRenderer); it
// fills, opens and listens exactly as the list does. How the buttons stand
// (in a row, in a column) is its layout's.
class NavigationBar : public NavigationList {
    RT_OBJECT
public:
    NavigationBar();
    ~NavigationBar() override;
};

using NavigationBarPtr = std::shared_ptr<NavigationBar>;

} // namespace os::ui::navigation
