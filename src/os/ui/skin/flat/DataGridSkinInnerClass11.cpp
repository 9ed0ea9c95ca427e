/*
 * Sets one fixed fill at construction, half transparent so that what lies beneath shows through;
 * it reads no style of the data grid.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass11.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass11, "os.ui.skin.flat::DataGridSkinInnerClass11", b)
{
    b.base<tk::Rect>();
}

DataGridSkinInnerClass11::DataGridSkinInnerClass11()
{
    setFill(rt::make<tk::SolidColor>(0xA8C6EE, 0.5));
}

DataGridSkinInnerClass11::~DataGridSkinInnerClass11() = default;

} // namespace os::ui::skin::flat
