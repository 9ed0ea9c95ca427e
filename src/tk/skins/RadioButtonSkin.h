#pragma once

#include "tk/skins/CheckBoxSkin.h"

namespace tk {

// The standard look of radio buttons: the check box's, with a round box and
// a dot in place of the tick.
class RadioButtonSkin : public CheckBoxSkin {
    RT_OBJECT
public:
    RadioButtonSkin();
    ~RadioButtonSkin() override;

protected:
    void createChildren() override;
};

} // namespace tk
