#pragma once

#include "os/ui/skin/flat/DropDownParts.h"
#include "tk/skins/Skin.h"

namespace tk {
class Path;
class TextInput;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::ui::skin::flat {

// The flat theme's combo box: the open button ("openButton") under the
// editable text ("textInput", which takes the skin's paddings where they
// differ from its own); in "open" the drop-down parts are made and shown
// below the control, and dropped when it closes. "disabled" is half
// transparent with the text input disabled.
class ComboBoxSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double DEFAULT_WIDTH = 160;
    static constexpr double ARROW_ROOM = 28;

    ComboBoxSkin();
    ~ComboBoxSkin() override;

    const std::shared_ptr<control::Button>& openButton() const { return m_openButton; }
    const std::shared_ptr<tk::TextInput>& textInput() const { return m_textInput; }
    const DropDownParts& dropDownParts() const { return m_dropDown; }

    void styleChanged(const QString& styleProp) override;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<control::Button> m_openButton;
    std::shared_ptr<tk::TextInput> m_textInput;
    std::shared_ptr<tk::Path> m_arrow;
    DropDownParts m_dropDown{*this};
    bool m_paddingChanged = false;
    bool m_cornerRadiusChanged = false;
};

} // namespace os::ui::skin::flat
