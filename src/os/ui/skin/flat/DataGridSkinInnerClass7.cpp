/*
 * Builds its one line at construction, with a fixed stroke of weight 2 that reads no style.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass7.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Line.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass7, "os.ui.skin.flat::DataGridSkinInnerClass7", b)
{
    b.base<tk::Group>();
}

DataGridSkinInnerClass7::DataGridSkinInnerClass7()
{
    auto line = rt::make<tk::Line>();
    // Pinned on all sides, the line has no size of its own and follows the group's.
    line->setLeft(0);
    line->setRight(0);
    line->setTop(0);
    line->setBottom(0);
    line->setStroke(rt::make<tk::SolidColorStroke>(0x999999, 2));
    addElement(line);
}

DataGridSkinInnerClass7::~DataGridSkinInnerClass7() = default;

} // namespace os::ui::skin::flat
