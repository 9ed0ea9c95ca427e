#pragma once

#include "tk/skins/TextInputSkin.h"

namespace tk {

// The standard look of text areas: the text field's box, with the text and
// the prompt from the top left, wrapped, three lines high unless sized.
class TextAreaSkin : public TextInputSkin {
    RT_OBJECT
public:
    TextAreaSkin();
    ~TextAreaSkin() override;

protected:
    int lineCount() const override { return 0; }
};

} // namespace tk
