#pragma once

#include "tk/primitives/Line.h"

namespace os::ui::skin::flat {

// A line between two column headers.
class DataGridSkinInnerClass4 : public tk::Line {
    RT_OBJECT
public:
    DataGridSkinInnerClass4();
    ~DataGridSkinInnerClass4() override;
};

} // namespace os::ui::skin::flat
