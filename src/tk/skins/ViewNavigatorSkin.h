#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class ActionBar;

// The standard look of ViewNavigator: the action bar across the top and the
// content group (where the views live) below it, or under it in the
// "...AndOverlay" states, where the bar lies over the view.
class ViewNavigatorSkin : public Skin {
    RT_OBJECT
public:
    ViewNavigatorSkin();
    ~ViewNavigatorSkin() override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    GroupPtr m_contentGroup;
    std::shared_ptr<ActionBar> m_actionBar;
};

} // namespace tk
