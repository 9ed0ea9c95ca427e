/*
 * Ties the toolkit's check box to the framework's view and controller layer. Writes of `selected`
 * and `data`, from code or through the reflected properties, pass through the overriding setters
 * to the shared helpers writeTicked and writeRowData. The controller it makes receives this box as
 * its view.
 */
#include "os/ui/control/CheckBox.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/CheckBoxController.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(CheckBox, "os.ui.control::CheckBox", b)
{
    b.base<tk::CheckBox>()
        .implements<mvc::view::IDisplay>()
        .implements<mvc::view::IItemRenderer>()
        .property("selected", &CheckBox::selected, &CheckBox::setSelected)
        .property("data", &CheckBox::data, &CheckBox::setData);
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::B);
}

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() = default;

mvc::controller::IControllerPtr CheckBox::createController()
{
    return rt::make<CheckBoxController>(toValue());
}

void CheckBox::setSelected(bool selected)
{
    // The toolkit's setter is passed as a callback, and its qualified name keeps the call from
    // re-entering this override. The cast gives null when the owner is not a CheckBoxGroup, so a
    // box standing alone passes no group.
    writeTicked(*this, *this, selected, dynamic_cast<CheckBoxGroup*>(owner()),
                [&] { tk::CheckBox::setSelected(selected); });
}

void CheckBox::setData(const rt::Value& data)
{
    writeRowData(*this, *this, data);
}

} // namespace os::ui::control
