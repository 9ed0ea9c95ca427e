/*
 * Takes over the flat check box's behaviour and replaces just the choice of glyph, which the base
 * skin asks for through glyphFor.
 */
#include "os/ui/skin/flat/RadioButtonSkin.h"

#include "rt/core/Class.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(RadioButtonSkin, "os.ui.skin.flat::RadioButtonSkin", b)
{
    b.base<CheckBoxSkin>();
}

RadioButtonSkin::RadioButtonSkin() = default;

RadioButtonSkin::~RadioButtonSkin() = default;

char16_t RadioButtonSkin::glyphFor(bool selected) const
{
    return selected ? SELECTED_GLYPH : UNSELECTED_GLYPH;
}

} // namespace os::ui::skin::flat
