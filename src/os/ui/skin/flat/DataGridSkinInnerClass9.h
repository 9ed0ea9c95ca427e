#pragma once

#include "tk/primitives/Line.h"

namespace os::ui::skin::flat {

// A line between two rows.
class DataGridSkinInnerClass9 : public tk::Line {
    RT_OBJECT
public:
    DataGridSkinInnerClass9();
    ~DataGridSkinInnerClass9() override;
};

} // namespace os::ui::skin::flat
