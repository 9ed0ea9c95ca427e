#pragma once

#include "tk/layouts/LayoutBase.h"

namespace tk {

// Absolute layout: each element keeps its position unless its constraints
// (left, right, top, bottom, horizontal and vertical centre, baseline) or
// its percent size place and size it within the group.
class BasicLayout : public LayoutBase {
    RT_OBJECT
public:
    BasicLayout();

    void measure() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tk
