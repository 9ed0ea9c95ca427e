#include "tk/controls/CheckBox.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(CheckBox, "tk.controls::CheckBox", b)
{
    b.base<Button>().property("selected", &CheckBox::selected, &CheckBox::setSelected);
}

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

void CheckBox::setSelected(bool selected)
{
    if (assign(m_selected, selected))
        invalidateSkinState();
}

QString CheckBox::getCurrentSkinState() const
{
    const QString state = Button::getCurrentSkinState();
    return m_selected ? state + QStringLiteral("AndSelected") : state;
}

void CheckBox::buttonReleased()
{
    setSelected(!m_selected);
    dispatchIfListened(rt::Event::CHANGE);
}

} // namespace tk
