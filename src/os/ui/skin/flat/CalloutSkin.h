#pragma once

#include "tk/skins/CalloutSkin.h"

namespace os::ui::skin::flat {

// The flat theme's callout: no frame, and corner radii and an arrow sized
// by the application's density class (at 160, the app's: radii 3, arrow 12 x 6).
class CalloutSkin : public tk::CalloutSkin {
    RT_OBJECT
public:
    struct Sizes {
        double cornerRadius;
        double arrowWidth;
        double arrowHeight;
    };

    CalloutSkin();
    ~CalloutSkin() override;

    // The sizes for a density class (120, 160, 240, 320, 480, 640; any other as 160).
    static Sizes sizesFor(double dpi);
};

} // namespace os::ui::skin::flat
