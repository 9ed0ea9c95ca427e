/*
 * Hands the base rectangle the style name "caretColor", stroke painting and the colour 0x0167FF,
 * and leaves the drawing to the base class.
 */
#include "os/ui/skin/flat/DataGridSkinInnerClass1.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(DataGridSkinInnerClass1, "os.ui.skin.flat::DataGridSkinInnerClass1", b)
{
    b.base<GridStyleRect>();
}

DataGridSkinInnerClass1::DataGridSkinInnerClass1()
    : GridStyleRect(QStringLiteral("caretColor"), Paint::Stroke, 0x0167FF)
{
}

DataGridSkinInnerClass1::~DataGridSkinInnerClass1() = default;

} // namespace os::ui::skin::flat
