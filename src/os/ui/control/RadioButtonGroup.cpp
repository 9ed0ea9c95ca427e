/*
 * Forms a single-choice list out of radio button rows. The constructor picks RadioButton as the
 * row class, and updateRenderer then puts the rows into one shared toolkit group, which is what
 * makes them exclude each other.
 */
#include "os/ui/control/RadioButtonGroup.h"

#include "os/ui/control/RadioButton.h"
#include "os/ui/control/RadioButtonGroupController.h"
#include "rt/core/Class.h"
#include "tk/controls/RadioButtonGroup.h"
#include "tk/core/IVisualElement.h"

namespace os::ui::control {

RT_DEFINE_CLASS(RadioButtonGroup, "os.ui.control::RadioButtonGroup", b)
{
    b.base<ChoiceGroup>();
}

RadioButtonGroup::RadioButtonGroup() : m_buttons(rt::make<tk::RadioButtonGroup>())
{
    setItemRenderer(RadioButton::staticClass().value());
    setAllowMultipleSelection(false);
}

RadioButtonGroup::~RadioButtonGroup() = default;

void RadioButtonGroup::updateRenderer(const tk::IVisualElementPtr& renderer, int itemIndex, const rt::Value& data)
{
    ChoiceGroup::updateRenderer(renderer, itemIndex, data);
    // A null renderer, or one showing something other than a toolkit radio button, is skipped. A
    // row updated again simply gets the same group.
    if (auto* button = renderer ? dynamic_cast<tk::RadioButton*>(renderer->displayObject()) : nullptr)
        button->setGroup(m_buttons);
}

mvc::controller::IControllerPtr RadioButtonGroup::createController()
{
    return rt::make<RadioButtonGroupController>(toValue());
}

} // namespace os::ui::control
