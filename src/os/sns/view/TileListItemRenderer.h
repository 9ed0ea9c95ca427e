#pragma once

#include "os/ui/control/TileListItemRenderer.h"

namespace os::sns::view {

// A tile of the sharing layer's TileList: the controls layer's tile (the
// item's picture `img` over `bgColor`, white at first and taken from the
// item's `context.backgroundColor` when it has one; the pressed
// rectangle `downBg`; "itemClick" on the list at a tap).
class TileListItemRenderer : public ui::control::TileListItemRenderer {
    RT_OBJECT
public:
    TileListItemRenderer();
    ~TileListItemRenderer() override;
};

} // namespace os::sns::view
