#pragma once

#include "tk/containers/Group.h"

namespace os::ui::skin::flat {

// The drop mark of a dragged row: a group holding one thin rectangle.
class DataGridSkinInnerClass3 : public tk::Group {
    RT_OBJECT
public:
    DataGridSkinInnerClass3();
    ~DataGridSkinInnerClass3() override;
};

} // namespace os::ui::skin::flat
