/*
 * Adds a selected flag to Button, flipped on each release and appended to the name of the button's
 * skin state.
 */
#include "tk/controls/ToggleButton.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(ToggleButton, "tk.controls::ToggleButton", b)
{
    b.base<Button>().property("selected", &ToggleButton::selected, &ToggleButton::setSelected);
}

ToggleButton::ToggleButton() = default;

ToggleButton::~ToggleButton() = default;

void ToggleButton::setSelected(bool selected)
{
    if (assign(m_selected, selected))
        invalidateSkinState();
}

QString ToggleButton::getCurrentSkinState() const
{
    const QString state = Button::getCurrentSkinState();
    return m_selected ? state + QStringLiteral("AndSelected") : state;
}

void ToggleButton::buttonReleased()
{
    // The flag flips before the event goes out, so a "change" listener already reads the new
    // value.
    setSelected(!m_selected);
    dispatchIfListened(rt::Event::CHANGE);
}

} // namespace tk
