#pragma once

#include "tk/containers/Group.h"

namespace os::ui::skin::flat {

// The line that parts the locked rows from the others: a group holding one line.
class DataGridSkinInnerClass8 : public tk::Group {
    RT_OBJECT
public:
    DataGridSkinInnerClass8();
    ~DataGridSkinInnerClass8() override;
};

} // namespace os::ui::skin::flat
