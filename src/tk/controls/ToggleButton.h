#pragma once

#include "tk/controls/Button.h"

namespace tk {

// A button that stays down: a click (a press released over it) toggles
// `selected` and raises "change"; setting `selected` from the program raises
// nothing. Skin states: the button's ("up", "over", "down", "disabled") and,
// while selected, the same with "AndSelected" ("upAndSelected", ...).
class ToggleButton : public Button {
    RT_OBJECT
public:
    ToggleButton();
    ~ToggleButton() override;

    bool selected() const { return m_selected; }
    virtual void setSelected(bool selected);

    QString getCurrentSkinState() const override;

protected:
    void buttonReleased() override;

private:
    bool m_selected = false;
};

using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

} // namespace tk
