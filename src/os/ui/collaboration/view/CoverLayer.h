#pragma once

#include "rt/core/Value.h"

namespace os::ui::collaboration::view {

// The shell's front layer that the chat's full-screen views open into: the
// top-level application's "coverGroup", read by name. open() hands the view
// to the view manager for that layer, which empties it first; without a
// shell, a cover layer or a view manager it logs and opens nothing.
class CoverLayer {
public:
    static bool open(const rt::Value& view);
};

} // namespace os::ui::collaboration::view
