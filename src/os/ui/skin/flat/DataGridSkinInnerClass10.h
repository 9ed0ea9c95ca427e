#pragma once

#include "os/ui/skin/flat/GridStyleRect.h"

namespace os::ui::skin::flat {

// The selected row's fill, in the data grid's "selectionColor".
class DataGridSkinInnerClass10 : public GridStyleRect {
    RT_OBJECT
public:
    DataGridSkinInnerClass10();
    ~DataGridSkinInnerClass10() override;
};

} // namespace os::ui::skin::flat
