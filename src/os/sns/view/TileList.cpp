/*
 * Registers the list on top of the controls layer's tile list and hands each new one this layer's
 * tile class as item renderer.
 */
#include "os/sns/view/TileList.h"

#include "os/sns/view/TileListItemRenderer.h"
#include "rt/core/Class.h"

namespace os::sns::view {

RT_DEFINE_CLASS(TileList, "os.sns.view::TileList", b)
{
    b.base<ui::control::TileList>();
}

TileList::TileList()
{
    setItemRenderer(TileListItemRenderer::staticClass().value());
}

TileList::~TileList() = default;

} // namespace os::sns::view
