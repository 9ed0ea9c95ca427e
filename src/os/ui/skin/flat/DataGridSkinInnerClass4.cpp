/*
 * Sets one fixed stroke at construction, of weight 1 in 0xDDDDDD, the same colour DataGridSkin
 * gives the line under the headers.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass4.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass4, "os.ui.skin.flat::DataGridSkinInnerClass4", b)
{
    b.base<tk::Line>();
}

DataGridSkinInnerClass4::DataGridSkinInnerClass4()
{
    setStroke(rt::make<tk::SolidColorStroke>(0xDDDDDD, 1));
}

DataGridSkinInnerClass4::~DataGridSkinInnerClass4() = default;

} // namespace os::ui::skin::flat
