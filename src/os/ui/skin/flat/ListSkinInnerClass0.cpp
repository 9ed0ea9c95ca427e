/*
 * Draws the drop mark as a solid 3 by 3 square: equal minimum and maximum sizes fix the group, and
 * a rectangle held at distance 0 from its four edges fills it.
 */
#include "os/ui/skin/flat/ListSkinInnerClass0.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(ListSkinInnerClass0, "os.ui.skin.flat::ListSkinInnerClass0", b)
{
    b.base<tk::Group>();
}

ListSkinInnerClass0::ListSkinInnerClass0()
{
    setMinWidth(3);
    setMaxWidth(3);
    setMinHeight(3);
    setMaxHeight(3);
    auto mark = rt::make<tk::Rect>();
    mark->setLeft(0);
    mark->setRight(0);
    mark->setTop(0);
    mark->setBottom(0);
    mark->setFill(rt::make<tk::SolidColor>(0x2B333C));
    addElement(mark);
}

ListSkinInnerClass0::~ListSkinInnerClass0() = default;

} // namespace os::ui::skin::flat
