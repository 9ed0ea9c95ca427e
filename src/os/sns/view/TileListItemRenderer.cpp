/*
 * Registers this layer's tile with the controls layer's tile as its base; construction and
 * destruction add nothing of their own.
 */
#include "os/sns/view/TileListItemRenderer.h"

#include "rt/core/Class.h"

namespace os::sns::view {

RT_DEFINE_CLASS(TileListItemRenderer, "os.sns.view::TileListItemRenderer", b)
{
    b.base<ui::control::TileListItemRenderer>();
}

TileListItemRenderer::TileListItemRenderer() = default;

TileListItemRenderer::~TileListItemRenderer() = default;

} // namespace os::sns::view
