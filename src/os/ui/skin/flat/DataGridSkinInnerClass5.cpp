/*
 * Adds no behaviour to the flat header renderer; DataGridSkin wraps this class in the factory
 * registered as "headerRenderer".
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass5.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass5, "os.ui.skin.flat::DataGridSkinInnerClass5", b)
{
    b.base<GridHeaderItemRenderer>();
}

DataGridSkinInnerClass5::DataGridSkinInnerClass5() = default;

DataGridSkinInnerClass5::~DataGridSkinInnerClass5() = default;

} // namespace os::ui::skin::flat
