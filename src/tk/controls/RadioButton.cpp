/*
 * Keeps a button's selection and its group membership in step. A click goes through setSelected,
 * which clears the group before this button comes on, and only then raises the event.
 */
#include "tk/controls/RadioButton.h"

#include "rt/core/Class.h"
#include "tk/controls/RadioButtonGroup.h"

namespace tk {

RT_DEFINE_CLASS(RadioButton, "tk.controls::RadioButton", b)
{
    b.base<CheckBox>().property("group", &RadioButton::group, &RadioButton::setGroup);
}

RadioButton::RadioButton() = default;

RadioButton::~RadioButton()
{
    if (m_group)
        m_group->leave(this);
}

void RadioButton::setGroup(const std::shared_ptr<RadioButtonGroup>& group)
{
    if (group == m_group)
        return;
    if (m_group)
        m_group->leave(this);
    m_group = group;
    if (m_group)
        m_group->join(this);
}

void RadioButton::setSelected(bool selected)
{
    // Only going from off to on clears the group. The group's own setSelected(false) calls skip
    // this branch, so they cannot recurse.
    if (selected && !this->selected())
        clearGroup();
    CheckBox::setSelected(selected);
}

void RadioButton::clearGroup()
{
    if (m_group)
        m_group->clearOthers(this);
}

void RadioButton::buttonReleased()
{
    if (selected())
        return;
    setSelected(true);
    dispatchIfListened(rt::Event::CHANGE);
}

} // namespace tk
