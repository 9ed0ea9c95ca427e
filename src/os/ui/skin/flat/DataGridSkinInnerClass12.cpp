/*
 * Adds no behaviour to the toolkit's grid view; DataGridSkin wraps this class in the factory it
 * gives the grid.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass12.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass12, "os.ui.skin.flat::DataGridSkinInnerClass12", b)
{
    b.base<tk::GridView>();
}

DataGridSkinInnerClass12::DataGridSkinInnerClass12() = default;

DataGridSkinInnerClass12::~DataGridSkinInnerClass12() = default;

} // namespace os::ui::skin::flat
