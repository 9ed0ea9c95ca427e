#pragma once

#include "tk/containers/Group.h"

namespace os::ui::skin::flat {

// The flat list's drop mark: a group 3 by 3 at most and at least, holding
// one rectangle.
class ListSkinInnerClass0 : public tk::Group {
    RT_OBJECT
public:
    ListSkinInnerClass0();
    ~ListSkinInnerClass0() override;
};

} // namespace os::ui::skin::flat
