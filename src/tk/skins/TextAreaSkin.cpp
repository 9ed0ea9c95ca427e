/*
 * Registers the text area skin, whose lineCount() of 0 switches the inherited TextInputSkin code
 * to its multi-line layout.
 */
#include "tk/skins/TextAreaSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(TextAreaSkin, "tk.skins::TextAreaSkin", b)
{
    b.base<TextInputSkin>();
}

TextAreaSkin::TextAreaSkin() = default;

TextAreaSkin::~TextAreaSkin() = default;

} // namespace tk
