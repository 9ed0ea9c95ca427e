#pragma once

#include "tk/skins/ButtonSkin.h"

namespace os::ui::skin {

// The plain look of `LinkButton`: the toolkit button's icon and caption
// without its rounded background, a little dimmed while pressed.
class LinkButtonSkin : public tk::ButtonSkin {
    RT_OBJECT
public:
    LinkButtonSkin();
    ~LinkButtonSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
};

} // namespace os::ui::skin
