#pragma once

#include "tk/skins/DropDownListSkin.h"

namespace tk {

class TextInput;

// The standard look of combo boxes: the drop-down list's, with a text field
// ("textInput") in place of the label and the open button only over the
// arrow at the right.
class ComboBoxSkin : public DropDownListSkin {
    RT_OBJECT
public:
    ComboBoxSkin();
    ~ComboBoxSkin() override;

    const std::shared_ptr<TextInput>& textInput() const { return m_textInput; }

protected:
    void createChildren() override;
    void createField() override;

private:
    std::shared_ptr<TextInput> m_textInput;
};

} // namespace tk
