#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {

// The look of BorderContainer: its box (background, border, rounded
// corners, from the host's styles) behind the content group.
class BorderContainerSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    BorderContainerSkin();
    ~BorderContainerSkin() override;

protected:
    void updateDisplayList(double width, double height) override;
};

} // namespace tk
