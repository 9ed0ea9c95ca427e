#pragma once

#include "tk/skins/AlertSkin.h"

namespace os::ui::skin {

// The default look of the framework's Alert: the toolkit alert's look, with
// its parts "titleDisplay", "messageDisplay", "iconGroup", "buttonGroup",
// "contentGroup" and "controlBarGroup" and its states "normal", "disabled",
// "normalWithControlBar" and "disabledWithControlBar".
class AlertSkin : public tk::AlertSkin {
    RT_OBJECT
public:
    AlertSkin();
    ~AlertSkin() override;
};

} // namespace os::ui::skin
