/*
 * Ties the toolkit's form row to the framework's display interfaces and supplies the controller
 * that fills it.
 */
#include "os/ui/control/FormItem.h"

#include "os/ui/control/FormItemController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(FormItem, "os.ui.control::FormItem", b)
{
    b.base<tk::FormItem>().implements<mvc::view::IDisplay>().implements<mvc::view::IItemRenderer>();
    // The carrier described here must stay the one that carrier() returns.
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::B);
}

FormItem::FormItem() = default;

FormItem::~FormItem() = default;

mvc::controller::IControllerPtr FormItem::createController()
{
    return rt::make<FormItemController>(toValue());
}

} // namespace os::ui::control
