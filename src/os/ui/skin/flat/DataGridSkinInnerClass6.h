#pragma once

#include "os/ui/skin/flat/GridStyleRect.h"

namespace os::ui::skin::flat {

// The hovered row's fill, in the data grid's "rollOverColor".
class DataGridSkinInnerClass6 : public GridStyleRect {
    RT_OBJECT
public:
    DataGridSkinInnerClass6();
    ~DataGridSkinInnerClass6() override;
};

} // namespace os::ui::skin::flat
