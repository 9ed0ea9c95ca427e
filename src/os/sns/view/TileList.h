#pragma once

#include "os/ui/control/TileList.h"

namespace os::sns::view {

// The sharing layer's tile list: the controls layer's tile list (icon
// field, column count, gaps, column width, no horizontal scrolling), whose
// tiles are this layer's TileListItemRenderer.
class TileList : public ui::control::TileList {
    RT_OBJECT
public:
    TileList();
    ~TileList() override;
};

} // namespace os::sns::view
