#pragma once

#include "tk/layouts/LabelAndIconLayoutBase.h"

namespace os::ui::layout {

// The layout of a button's icon and caption in the base button skin: the
// toolkit's label-and-icon layout with a gap of 6 and paddings of 10 left
// and right, 2 top and bottom.
class LabelAndIconLayout : public tk::LabelAndIconLayoutBase {
    RT_OBJECT
public:
    static constexpr double GAP = 6;
    static constexpr double PADDING_X = 10;
    static constexpr double PADDING_Y = 2;

    LabelAndIconLayout();
    ~LabelAndIconLayout() override;
};

} // namespace os::ui::layout
