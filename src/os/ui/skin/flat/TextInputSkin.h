#pragma once

#include "os/ui/control/text/BaseTextSkin.h"

namespace tk {
class SoftKeyboardEvent;
class StyleableTextField;
} // namespace tk

namespace os::ui::skin::flat {

// The flat skin of the single-line text input. States "normal", "disabled",
// "normalWithPrompt" and "disabledWithPrompt" (the disabled ones in group
// "disabledStates"). On mobile profiles the text and the prompt are the
// toolkit's styleable text fields: the text field spans the skin's width
// with the paddings as its margins and is centred vertically within the
// paddings; on iOS, while the soft keyboard is up, the field loses the
// bottom padding from its height. The measured width is the density default,
// or, with a character limit, that many characters of the font size.
class TextInputSkin : public control::text::BaseTextSkin {
    RT_OBJECT
public:
    TextInputSkin();
    ~TextInputSkin() override;

    bool isEditing() const { return _isEditing; }

protected:
    std::shared_ptr<tk::UIComponent> createTextDisplay() override;
    void addTextDisplay() override;
    std::shared_ptr<tk::UIComponent> createPromptDisplay() override;
    void measure() override;
    void layoutContents(double width, double height) override;

private:
    // A styleable text field taking its styles from the skin.
    std::shared_ptr<tk::StyleableTextField> mobileField(bool editable) const;
    void editableChangedHandler(const rt::EventPtr& event);
    void valueCommitHandler(const rt::EventPtr& event);
    void softKeyboardActivatingHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event);
    void softKeyboardDeactivateHandler(const std::shared_ptr<tk::SoftKeyboardEvent>& event);
};

} // namespace os::ui::skin::flat
