#pragma once

#include "os/ui/control/button/BaseButtonSkin.h"

namespace os::ui::control {
class Icon;
}

namespace os::ui::skin::flat {

// The flat check box: no drawn box; the box is `icon`, one Icon kept for
// the skin's life, which the skin makes its own "icon" style after every
// completed change of state, showing the host's `selected` as it is then
// (a circled check mark U+F05D, else an empty circle U+F10C, in the
// theme's icon font). The base button skin places it beside the caption.
// States "up", "over", "down", "disabled" and the same "AndSelected";
// "disabled" alone draws the skin at half opacity. The chrome tint leaves
// the caption and a picture icon alone.
class CheckBoxSkin : public control::button::BaseButtonSkin {
    RT_OBJECT
public:
    static constexpr char16_t SELECTED_GLYPH = 0xF05D;
    static constexpr char16_t UNSELECTED_GLYPH = 0xF10C;

    CheckBoxSkin();
    ~CheckBoxSkin() override;

    const std::shared_ptr<control::Icon>& icon() const { return m_icon; }

protected:
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    // Shows the host's selection on `icon`.
    virtual void showSelection(bool selected);
    virtual char16_t glyphFor(bool selected) const;

private:
    void stateChangeCompleteHandler(const rt::EventPtr& event);

    std::shared_ptr<control::Icon> m_icon;
};

} // namespace os::ui::skin::flat
