#pragma once

#include "os/ui/skin/PageSkin.h"

namespace os::ui::skin {

// The plain look of `Frame`: the page skin, whose content area holds the
// frame's navigator (its only element, filling the area).
class FrameSkin : public PageSkin {
    RT_OBJECT
public:
    FrameSkin();
    ~FrameSkin() override;
};

} // namespace os::ui::skin
