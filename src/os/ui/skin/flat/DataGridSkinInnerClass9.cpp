/*
 * Sets one fixed stroke at construction, of weight 1 in 0xEEEEEE, and reads no style, so its
 * colour does not follow the data grid's.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass9.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass9, "os.ui.skin.flat::DataGridSkinInnerClass9", b)
{
    b.base<tk::Line>();
}

DataGridSkinInnerClass9::DataGridSkinInnerClass9()
{
    setStroke(rt::make<tk::SolidColorStroke>(0xEEEEEE, 1));
}

DataGridSkinInnerClass9::~DataGridSkinInnerClass9() = default;

} // namespace os::ui::skin::flat
