#pragma once

#include "os/ui/skin/PageSkin.h"

namespace os::ui::skin {

// The look of `Frame`: the page skin, whose body holds the frame's
// navigator (its only element, filling the area); the frame hands the
// skin's action bar to the navigator. Its states are the page skin's,
// listed "normal", "disabled", "configure", "build", "minimized", "page",
// "view", "content".
class FrameSkin : public PageSkin {
    RT_OBJECT
public:
    FrameSkin();
    ~FrameSkin() override;
};

} // namespace os::ui::skin
