#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class Button;
class Group;
class Rect;
class SolidColor;
} // namespace tk

namespace os::ui::control {
class Icon;
class VerticalStepper;
} // namespace os::ui::control

namespace os::ui::control::date {

// The look of the desktop DateSelector: a dimmed backdrop over the whole
// stage (`background`, filled with `bgFill`) and, centred on it, the panel
// (`chrome`): a calendar glyph, the year, month and day steppers (with
// "年", "月", "日" after their labels) and the "确定" and "取消" buttons.
// States "normal", "disabled", "closed" and "disabledAndClosed"; the last
// two form "closedGroup", in which the chrome is hidden.
class DateSelectorSkin : public tk::Skin {
    RT_OBJECT
public:
    static inline const QString OK_LABEL = QStringLiteral("确定");
    static inline const QString CANCEL_LABEL = QStringLiteral("取消");
    static inline const QString CLOSED_GROUP = QStringLiteral("closedGroup");

    DateSelectorSkin();
    ~DateSelectorSkin() override;

    const std::shared_ptr<tk::Group>& chrome() const { return m_chrome; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& bgFill() const { return m_bgFill; }
    const std::shared_ptr<VerticalStepper>& yearStepper() const { return m_yearStepper; }
    const std::shared_ptr<VerticalStepper>& monthStepper() const { return m_monthStepper; }
    const std::shared_ptr<VerticalStepper>& dayStepper() const { return m_dayStepper; }
    const std::shared_ptr<tk::Button>& okButton() const { return m_okButton; }
    const std::shared_ptr<tk::Button>& cancelButton() const { return m_cancelButton; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_bgFill;
    std::shared_ptr<tk::Group> m_chrome;
    std::shared_ptr<Icon> m_icon;
    std::shared_ptr<VerticalStepper> m_yearStepper;
    std::shared_ptr<VerticalStepper> m_monthStepper;
    std::shared_ptr<VerticalStepper> m_dayStepper;
    std::shared_ptr<tk::Button> m_okButton;
    std::shared_ptr<tk::Button> m_cancelButton;
};

} // namespace os::ui::control::date
