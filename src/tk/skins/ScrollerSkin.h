#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Scroller;

// The standard look of scrollers: no scroll bars, the host's viewport
// filling the skin within the host's "minViewportInset" (0 by default).
// Other elements added to the skin (indicators over the content) keep the
// position they are given and take their preferred size while in layout.
class ScrollerSkin : public Skin {
    RT_OBJECT
public:
    ScrollerSkin();
    ~ScrollerSkin() override;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    UIComponent* viewportOfHost() const;
    double inset() const;
};

} // namespace tk
