#pragma once

#include "os/ui/skin/flat/GridHeaderItemRenderer.h"

namespace os::ui::skin::flat {

// The flat data grid's column header: the flat header renderer as it is.
class DataGridSkinInnerClass5 : public GridHeaderItemRenderer {
    RT_OBJECT
public:
    DataGridSkinInnerClass5();
    ~DataGridSkinInnerClass5() override;
};

} // namespace os::ui::skin::flat
