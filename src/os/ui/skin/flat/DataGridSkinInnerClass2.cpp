/*
 * Sets one fixed stroke at construction, of weight 1 in 0xE0E0E0, and reads no style, so its
 * colour does not follow the data grid's.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass2.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass2, "os.ui.skin.flat::DataGridSkinInnerClass2", b)
{
    b.base<tk::Line>();
}

DataGridSkinInnerClass2::DataGridSkinInnerClass2()
{
    setStroke(rt::make<tk::SolidColorStroke>(0xE0E0E0, 1));
}

DataGridSkinInnerClass2::~DataGridSkinInnerClass2() = default;

} // namespace os::ui::skin::flat
