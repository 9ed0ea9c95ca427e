#pragma once

#include "tk/containers/BorderContainer.h"

namespace tk {
class Label;
}

namespace os::ui::control {

// A small pill that shows a short text, such as a count: a bordered
// container 16 high whose one element, `labelDisplay`, shows `text`. Its
// own style declaration gives it the defaults "backgroundColor" 0xFF0000,
// "borderColor" 0xF8F8F8 and "cornerRadius" 8 (round ends); styles set on
// the instance, as a panel skin's, replace them.
class Badge : public tk::BorderContainer {
    RT_OBJECT
public:
    static constexpr double HEIGHT = 16;

    Badge();
    ~Badge() override;

    const QString& text() const { return m_text; }
    // Announced as "propertyChange".
    void setText(const QString& text);
    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

    // Gives the badge's own style declaration its defaults (the control
    // registration does, with the style manager it starts).
    static void declareStyleDefaults();

private:
    QString m_text;
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace os::ui::control
