#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class TextInput;
}

namespace os::ui::control {
class Icon;
}

namespace os::ui::control::date {

// The desktop look of `DateField`: the field's "input" (a text input as
// wide as the field) and, beside it, a calendar glyph. States "disabled"
// (the initial one) and "normal", which look the same. The date selector
// that a tap on the glyph is to open is not built yet: the glyph only shows.
class DateFieldSkin : public tk::Skin {
    RT_OBJECT
public:
    static inline const QString CALENDAR_GLYPH = QStringLiteral("\uF073");

    DateFieldSkin();
    ~DateFieldSkin() override;

    const std::shared_ptr<tk::TextInput>& input() const { return m_input; }
    // The calendar glyph (null in skins without one).
    const std::shared_ptr<Icon>& icon() const { return m_icon; }

protected:
    // `withIcon` false: the input alone (the mobile look).
    explicit DateFieldSkin(bool withIcon);

    void createChildren() override;

private:
    bool m_withIcon = true;
    std::shared_ptr<tk::TextInput> m_input;
    std::shared_ptr<Icon> m_icon;
};

} // namespace os::ui::control::date
