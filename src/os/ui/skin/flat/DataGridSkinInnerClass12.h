#pragma once

#include "tk/grids/GridView.h"

namespace os::ui::skin::flat {

// The grid's view: the toolkit's five layers (backgrounds and row separators,
// indicators, cell renderers, column separators, the editor indicator).
class DataGridSkinInnerClass12 : public tk::GridView {
    RT_OBJECT
public:
    DataGridSkinInnerClass12();
    ~DataGridSkinInnerClass12() override;
};

} // namespace os::ui::skin::flat
