/*
 * Hands the base rectangle the style name "rollOverColor", fill painting and the colour 0xCEDBEF,
 * and leaves the drawing to the base class.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass6.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass6, "os.ui.skin.flat::DataGridSkinInnerClass6", b)
{
    b.base<GridStyleRect>();
}

DataGridSkinInnerClass6::DataGridSkinInnerClass6()
    : GridStyleRect(QStringLiteral("rollOverColor"), Paint::Fill, 0xCEDBEF)
{
}

DataGridSkinInnerClass6::~DataGridSkinInnerClass6() = default;

} // namespace os::ui::skin::flat
