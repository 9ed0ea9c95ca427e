#pragma once

#include "tk/skins/Skin.h"

#include <vector>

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

// What the date and time selectors' skins share: a dimmed backdrop over
// the whole stage (`background`, filled with `bgFill`) and, centred on it,
// the panel (`chrome`): a glyph, a row of steppers (ids and suffixes given
// by the subclass; a subclass may put another body in their place) and the
// "确定" and "取消" buttons. States "normal",
// "disabled", "closed" and "disabledAndClosed"; the last two form
// "closedGroup", in which the chrome is hidden; the chrome fades in and out
// over 200 ms on the passages between open and closed states.
class SelectorSkin : public tk::Skin {
    RT_OBJECT
public:
    static inline const QString OK_LABEL = QStringLiteral("确定");
    static inline const QString CANCEL_LABEL = QStringLiteral("取消");
    static inline const QString CLOSED_GROUP = QStringLiteral("closedGroup");

    struct Column {
        QString id;
        QString suffix;
    };

    SelectorSkin();
    ~SelectorSkin() override;

    const std::shared_ptr<tk::Group>& chrome() const { return m_chrome; }
    const std::shared_ptr<tk::Rect>& background() const { return m_background; }
    const std::shared_ptr<tk::SolidColor>& bgFill() const { return m_bgFill; }
    const std::shared_ptr<tk::Button>& okButton() const { return m_okButton; }
    const std::shared_ptr<tk::Button>& cancelButton() const { return m_cancelButton; }
    // The stepper of that id (null when the skin has none).
    std::shared_ptr<VerticalStepper> stepper(const QString& id) const;

protected:
    // The steppers, left to right; the glyph above them.
    virtual std::vector<Column> columns() const = 0;
    virtual QString glyph() const = 0;
    // What sits between the glyph and the buttons: the row of steppers.
    virtual tk::IVisualElementPtr createBody();

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    std::shared_ptr<tk::Rect> m_background;
    std::shared_ptr<tk::SolidColor> m_bgFill;
    std::shared_ptr<tk::Group> m_chrome;
    std::shared_ptr<Icon> m_icon;
    std::vector<std::shared_ptr<VerticalStepper>> m_steppers;
    std::shared_ptr<tk::Button> m_okButton;
    std::shared_ptr<tk::Button> m_cancelButton;
};

} // namespace os::ui::control::date
