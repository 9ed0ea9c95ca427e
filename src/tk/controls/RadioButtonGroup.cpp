/*
 * Lists its members weakly in join order and finds the selection by asking them at each call, so
 * no stored selection has to be kept up to date.
 */
#include "tk/controls/RadioButtonGroup.h"

#include "rt/core/Class.h"
#include "tk/controls/RadioButton.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(RadioButtonGroup, "tk.controls::RadioButtonGroup", b)
{
    b.property("selection", &RadioButtonGroup::selection);
}

RadioButtonGroup::RadioButtonGroup() = default;

RadioButtonGroup::~RadioButtonGroup() = default;

std::vector<std::shared_ptr<RadioButton>> RadioButtonGroup::buttons() const
{
    std::vector<std::shared_ptr<RadioButton>> out;
    for (const auto& weak : m_buttons)
        if (auto button = std::static_pointer_cast<RadioButton>(weak.lock()))
            out.push_back(std::move(button));
    return out;
}

std::shared_ptr<RadioButton> RadioButtonGroup::selection() const
{
    for (const auto& button : buttons())
        if (button->selected())
            return button;
    return nullptr;
}

void RadioButtonGroup::join(RadioButton* button)
{
    // Leaving first prevents a double entry; a button that joins again moves to the end.
    leave(button);
    m_buttons.push_back(button->weak_from_this());
}

void RadioButtonGroup::leave(RadioButton* button)
{
    std::erase_if(m_buttons, [button](const std::weak_ptr<rt::Object>& weak) {
        const auto held = weak.lock();
        // Expired entries go too. A button calling from its destructor can no longer be locked, so
        // this test is what removes it.
        return !held || held.get() == button;
    });
}

void RadioButtonGroup::clearOthers(const RadioButton* button) const
{
    // The loop runs over a copy of strong pointers, so membership may change meanwhile.
    for (const auto& other : buttons())
        if (other.get() != button && other->selected())
            other->setSelected(false);
}

} // namespace tk
