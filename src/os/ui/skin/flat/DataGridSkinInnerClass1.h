#pragma once

#include "os/ui/skin/flat/GridStyleRect.h"

namespace os::ui::skin::flat {

// The caret's outline, in the data grid's "caretColor".
class DataGridSkinInnerClass1 : public GridStyleRect {
    RT_OBJECT
public:
    DataGridSkinInnerClass1();
    ~DataGridSkinInnerClass1() override;
};

} // namespace os::ui::skin::flat
