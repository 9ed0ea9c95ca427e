#pragma once

#include "tk/skins/FullScreenButtonSkin.h"

namespace tk {

// The full-screen button in the colours of a full-screen player: white on a
// translucent face.
class FullScreenButtonFullScreenSkin : public FullScreenButtonSkin {
    RT_OBJECT
public:
    FullScreenButtonFullScreenSkin();
    ~FullScreenButtonFullScreenSkin() override;
};

} // namespace tk
