#pragma once

#include "tk/skins/SkinnableContainerSkin.h"

namespace tk {

class Rect;

// The standard look of callouts: a white rounded box with a grey border
// round the content group, which is inset by PADDING. States "normal",
// "disabled", "closed" and "disabledAndClosed".
class CalloutSkin : public SkinnableContainerSkin {
    RT_OBJECT
public:
    static constexpr double PADDING = 8;

    CalloutSkin();
    ~CalloutSkin() override;

protected:
    void createChildren() override;
};

} // namespace tk
