/*
 * Hands the base rectangle the style name "selectionColor", fill painting and the colour 0xA8C6EE,
 * and leaves the drawing to the base class.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass10.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass10, "os.ui.skin.flat::DataGridSkinInnerClass10", b)
{
    b.base<GridStyleRect>();
}

DataGridSkinInnerClass10::DataGridSkinInnerClass10()
    : GridStyleRect(QStringLiteral("selectionColor"), Paint::Fill, 0xA8C6EE)
{
}

DataGridSkinInnerClass10::~DataGridSkinInnerClass10() = default;

} // namespace os::ui::skin::flat
