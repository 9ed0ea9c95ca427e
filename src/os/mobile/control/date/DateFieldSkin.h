#pragma once

#include "os/ui/control/date/DateFieldSkin.h"

namespace os::mobile::control::date {

class DateSelector;
class DateSelectorPopUp;

// The mobile look of `DateField`: the field's "input" alone in a row, with
// no calendar glyph. The mobile shell puts it in the theme's skin map for
// DateField, so every date field made afterwards wears it. States
// "disabled" (the initial one) and "normal", which look the same.
//
// A tap on the input calls showDateSelector: a new mobile DateSelector
// (`dp`) on a copy of the field's date (so the field keeps its own until
// OK), shown in a modal pop-up over the stage with OK and Cancel. The
// pop-up's "close" reaches dateSelectorCloseHandler, which writes the
// chosen date into the field on commit and drops `dp`.
class DateFieldSkin : public ui::control::date::DateFieldSkin {
    RT_OBJECT
public:
    DateFieldSkin();
    ~DateFieldSkin() override;

    // The selector while it is shown, else null.
    const std::shared_ptr<DateSelector>& dp() const { return m_dp; }
    const std::shared_ptr<DateSelectorPopUp>& popUp() const { return m_popUp; }

    void showDateSelector();
    void dateSelectorCloseHandler(const rt::EventPtr& event);

protected:
    void createChildren() override;

private:
    void inputClicked(const rt::EventPtr& event);

    std::shared_ptr<DateSelector> m_dp;
    std::shared_ptr<DateSelectorPopUp> m_popUp;
};

} // namespace os::mobile::control::date
