#pragma once

#include "tk/skins/ActionBarSkin.h"

namespace os::ui::skin {

// The plain look of the framework's action bar: the toolkit bar's look with
// its navigation, title and action groups and its title display held in a
// `contentGroup`, which the bar shows only while a part has something to
// show. On iOS the content group starts below the "statusBarHeight" style,
// whose room the bar's background covers.
class ActionBarSkin : public tk::ActionBarSkin {
    RT_OBJECT
public:
    ActionBarSkin();
    ~ActionBarSkin() override;

    const tk::GroupPtr& contentGroup() const { return m_contentGroup; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    // The room kept above the content group (0 but on iOS).
    double statusBarHeight() const;

    tk::GroupPtr m_contentGroup;
};

} // namespace os::ui::skin
