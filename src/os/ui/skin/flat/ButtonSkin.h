#pragma once

#include "os/ui/control/button/BaseButtonSkin.h"
#include "os/ui/mvc/view/Skinnable.h"

namespace tk {
class Rect;
}

namespace os::ui::skin::flat {

// The flat push button: an outer line (`decorator`, shown only with
// "decoratorVisible"), the face (`background`, placed, rounded, filled and
// bordered from the button's styles by the helper `skinnable`), a black
// press mask over the area inside both (`buttonMask`: 0.22 while "over",
// 0.33 while "down", hidden otherwise) and the caption on top, centred in
// that area. "disabled" draws the whole skin at half opacity. The chrome
// tint leaves the caption and a picture icon alone. At least 21 by 21.
class ButtonSkin : public control::button::BaseButtonSkin {
    RT_OBJECT
public:
    static constexpr double OVER_ALPHA = 0.22;
    static constexpr double DOWN_ALPHA = 0.33;

    ButtonSkin();
    ~ButtonSkin() override;

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Rect>& buttonMask() const { return m_buttonMask; }
    const std::shared_ptr<tk::Rect>& decorator() const { return m_decorator; }
    const std::shared_ptr<mvc::view::Skinnable>& skinnable() { return m_skinnable.get(); }
    void setSkinnable(const std::shared_ptr<mvc::view::Skinnable>& skinnable) { m_skinnable.set(skinnable); }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    std::shared_ptr<tk::Rect> m_decorator;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Rect> m_buttonMask;
    mvc::view::Skinnable::Holder m_skinnable{*this};
};

} // namespace os::ui::skin::flat
