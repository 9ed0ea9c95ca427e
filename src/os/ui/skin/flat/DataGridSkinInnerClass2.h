#pragma once

#include "tk/primitives/Line.h"

namespace os::ui::skin::flat {

// A line between two body columns (the flat skin draws none: it drops this factory).
class DataGridSkinInnerClass2 : public tk::Line {
    RT_OBJECT
public:
    DataGridSkinInnerClass2();
    ~DataGridSkinInnerClass2() override;
};

} // namespace os::ui::skin::flat
