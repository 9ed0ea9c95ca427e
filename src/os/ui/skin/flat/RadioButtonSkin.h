#pragma once

#include "os/ui/skin/flat/CheckBoxSkin.h"

namespace os::ui::skin::flat {

// The flat radio button: the flat check box with a circle and dot
// (U+F192) while selected, the same empty circle while not.
class RadioButtonSkin : public CheckBoxSkin {
    RT_OBJECT
public:
    static constexpr char16_t SELECTED_GLYPH = 0xF192;

    RadioButtonSkin();
    ~RadioButtonSkin() override;

protected:
    char16_t glyphFor(bool selected) const override;
};

} // namespace os::ui::skin::flat
