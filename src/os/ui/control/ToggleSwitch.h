#pragma once

#include "tk/containers/Group.h"

namespace tk {
class Ellipse;
class Rect;
class SolidColor;
class SolidColorStroke;
} // namespace tk

namespace os::ui::control {

// An on and off switch drawn as a rounded track with a round knob, at least
// 60 by 32. State "normal" (off: light grey outline round a white inside,
// knob at the left) and "selected" (on: green, knob at the right). A write
// of `selected` moves it without "change" (announced by "propertyChange");
// a click anywhere writes the opposite and then dispatches "change", the
// one event that reports a flip by the user.
class ToggleSwitch : public tk::Group {
    RT_OBJECT
public:
    static constexpr double MIN_WIDTH = 60;
    static constexpr double MIN_HEIGHT = 32;
    static constexpr std::uint32_t OFF_COLOR = 0xE9E9E9;
    static constexpr std::uint32_t ON_COLOR = 0x4CD963;

    ToggleSwitch();
    ~ToggleSwitch() override;

    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::Ellipse>& ellipse() const { return m_ellipse; }
    // The white inside shown while off (null while on).
    std::shared_ptr<tk::Rect> inside() const;

private:
    void showState();
    void clickHandler(const rt::EventPtr& event);

    bool m_selected = false;
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::Rect> m_inside;
    std::shared_ptr<tk::Ellipse> m_ellipse;
    std::shared_ptr<tk::SolidColor> m_trackFill;
    std::shared_ptr<tk::SolidColorStroke> m_trackStroke;
    std::shared_ptr<tk::SolidColorStroke> m_knobStroke;
};

} // namespace os::ui::control
