/*
 * Builds its one rectangle at construction and pins it to the group's edges, so that the mark
 * takes the group's size.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass3.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass3, "os.ui.skin.flat::DataGridSkinInnerClass3", b)
{
    b.base<tk::Group>();
}

DataGridSkinInnerClass3::DataGridSkinInnerClass3()
{
    auto mark = rt::make<tk::Rect>();
    mark->setLeft(0);
    mark->setRight(0);
    mark->setTop(0);
    mark->setBottom(0);
    // Keeps the mark visible when the group has almost no width or height.
    mark->setMinWidth(2);
    mark->setMinHeight(2);
    mark->setFill(rt::make<tk::SolidColor>(0x2B333C));
    addElement(mark);
}

DataGridSkinInnerClass3::~DataGridSkinInnerClass3() = default;

} // namespace os::ui::skin::flat
