#pragma once

#include "os/ui/skin/flat/DropDownParts.h"
#include "tk/skins/Skin.h"

namespace tk {
class Label;
class Path;
class Rect;
} // namespace tk

namespace os::ui::control {
class Button;
}

namespace os::ui::skin::flat {

// The flat theme's drop-down list: a rectangle ("borderRect") under the
// open button ("openButton", taking the skin's "cornerRadius") and the
// selection's label ("labelDisplay"); in "open" the drop-down parts are made
// and shown below the control, and dropped when it closes. States "normal",
// "open" and "disabled" (half opacity).
class DropDownListSkin : public tk::Skin {
    RT_OBJECT
public:
    static constexpr double DEFAULT_WIDTH = 160;
    static constexpr double ARROW_ROOM = 28;

    DropDownListSkin();
    ~DropDownListSkin() override;

    const std::shared_ptr<tk::Rect>& borderRect() const { return m_borderRect; }
    const std::shared_ptr<control::Button>& openButton() const { return m_openButton; }
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }
    const DropDownParts& dropDownParts() const { return m_dropDown; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::Rect> m_borderRect;
    std::shared_ptr<control::Button> m_openButton;
    std::shared_ptr<tk::Label> m_labelDisplay;
    std::shared_ptr<tk::Path> m_arrow;
    DropDownParts m_dropDown{*this};
};

} // namespace os::ui::skin::flat
