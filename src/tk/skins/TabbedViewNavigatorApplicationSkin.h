#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {

class TabBar;

// The standard look of TabbedViewNavigatorApplication: the content group
// (the navigators) above a "tabBar" part of TAB_BAR_HEIGHT along the bottom,
// both as wide as the skin.
class TabbedViewNavigatorApplicationSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    static constexpr double TAB_BAR_HEIGHT = 48;

    TabbedViewNavigatorApplicationSkin();
    ~TabbedViewNavigatorApplicationSkin() override;

    const std::shared_ptr<TabBar>& tabBar() const { return m_tabBar; }

protected:
    void createChildren() override;

private:
    std::shared_ptr<TabBar> m_tabBar;
};

} // namespace tk
