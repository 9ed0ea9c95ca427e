#pragma once

#include "tk/skins/Skin.h"

namespace tk {
class TextInput;
}

namespace os::ui::control {
class DateSelector;
class Icon;
} // namespace os::ui::control

namespace os::ui::control::date {

// The desktop look of `DateField`: the field's "input" (a text input as
// wide as the field) and, beside it, a calendar glyph. States "disabled"
// (the initial one) and "normal", which look the same. A click on the glyph
// opens a DateSelector on the field's date, modal over the stage with the
// skin as owner; its "close" with commit writes the chosen date into the
// field. The skin holds the selector while it is open.
class DateFieldSkin : public tk::Skin {
    RT_OBJECT
public:
    static inline const QString CALENDAR_GLYPH = QStringLiteral("\uF073");

    DateFieldSkin();
    ~DateFieldSkin() override;

    const std::shared_ptr<tk::TextInput>& input() const { return m_input; }
    // The calendar glyph (null in skins without one).
    const std::shared_ptr<Icon>& icon() const { return m_icon; }

    // Opens a new selector on the host's date (now without one).
    void showDateSelector();
    void dateSelectorCloseHandler(const rt::EventPtr& event);
    // The selector while it is open.
    const std::shared_ptr<DateSelector>& dateSelector() const { return m_selector; }

protected:
    // `withIcon` false: the input alone (the mobile look); `glyph`: the icon's.
    explicit DateFieldSkin(bool withIcon, QString glyph = CALENDAR_GLYPH);
    // What a click on the glyph opens.
    virtual void openSelector() { showDateSelector(); }

    void createChildren() override;

private:
    void iconClicked(const rt::EventPtr& event);

    bool m_withIcon = true;
    QString m_glyph;
    std::shared_ptr<tk::TextInput> m_input;
    std::shared_ptr<Icon> m_icon;
    std::shared_ptr<DateSelector> m_selector;
};

} // namespace os::ui::control::date
