#pragma once

#include "tk/primitives/Rect.h"

namespace os::ui::skin::flat {

// The mark of the cell being edited.
class DataGridSkinInnerClass11 : public tk::Rect {
    RT_OBJECT
public:
    DataGridSkinInnerClass11();
    ~DataGridSkinInnerClass11() override;
};

} // namespace os::ui::skin::flat
