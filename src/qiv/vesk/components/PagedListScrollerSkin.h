#pragma once

#include "tk/skins/ScrollerSkin.h"

namespace qiv::vesk::components {

// The gallery's scroller look: the toolkit's scroller skin, the viewport
// filling it, without scroll bars.
class PagedListScrollerSkin : public tk::ScrollerSkin {
    RT_OBJECT
};

} // namespace qiv::vesk::components
