#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace os::ui::skin {

// The plain look of the framework's navigator: the content group where the
// views live, filling the navigator, and no bar of its own, so the views
// show their titles and controls in their own bars. States "normal",
// "disabled" (at half opacity), "landscape", "portrait",
// "landscapeAndOverlay" and "portraitAndOverlay".
class NavigatorSkin : public tk::SkinnableContainerSkin {
    RT_OBJECT
public:
    NavigatorSkin();
    ~NavigatorSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
};

} // namespace os::ui::skin
