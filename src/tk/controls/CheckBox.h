#pragma once

#include "tk/controls/Button.h"

namespace tk {

// A toggle button with a box that shows a tick while `selected`, and its
// caption (`label`) beside it. A click (a press released over it) toggles it
// and raises "change"; setting `selected` from the program raises nothing.
// Skin states: the button's ("up", "over", "down", "disabled") and, while
// selected, the same with "AndSelected" ("upAndSelected", ...).
class CheckBox : public Button {
    RT_OBJECT
public:
    CheckBox();
    ~CheckBox() override;

    bool selected() const { return m_selected; }
    virtual void setSelected(bool selected);

    QString getCurrentSkinState() const override;

protected:
    void buttonReleased() override;

private:
    bool m_selected = false;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

} // namespace tk
