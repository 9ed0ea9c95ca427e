#pragma once

#include "tk/containers/Group.h"

namespace os::ui::skin::flat {

// The line that parts the locked columns from the others: a group holding one line.
class DataGridSkinInnerClass7 : public tk::Group {
    RT_OBJECT
public:
    DataGridSkinInnerClass7();
    ~DataGridSkinInnerClass7() override;
};

} // namespace os::ui::skin::flat
