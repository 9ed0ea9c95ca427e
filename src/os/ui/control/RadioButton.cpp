/*
 * Puts the toolkit's radio button under the framework's view binding. Writes of `selected` and
 * `data` go through the shared helpers writeTicked and writeRowData, and the controller is created
 * with this button as its view.
 */
#include "os/ui/control/RadioButton.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/RadioButtonController.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(RadioButton, "os.ui.control::RadioButton", b)
{
    b.base<tk::RadioButton>()
        .implements<mvc::view::IDisplay>()
        .implements<mvc::view::IItemRenderer>()
        .property("selected", &RadioButton::selected, &RadioButton::setSelected)
        .property("data", &RadioButton::data, &RadioButton::setData);
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::B);
}

RadioButton::RadioButton() = default;

RadioButton::~RadioButton() = default;

mvc::controller::IControllerPtr RadioButton::createController()
{
    return rt::make<RadioButtonController>(toValue());
}

void RadioButton::setSelected(bool selected)
{
    // The cast yields null outside a RadioButtonGroup. The callback names the base setter
    // explicitly; an unqualified call would come back to this method and recurse without end.
    writeTicked(*this, *this, selected, dynamic_cast<RadioButtonGroup*>(owner()),
                [&] { tk::RadioButton::setSelected(selected); });
}

void RadioButton::setData(const rt::Value& data)
{
    writeRowData(*this, *this, data);
}

} // namespace os::ui::control
