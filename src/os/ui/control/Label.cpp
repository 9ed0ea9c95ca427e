/*
 * Binds the toolkit label to the framework. Class registration calls addTextRows() before it
 * describes the forwarded members from the table, and createController() builds a TextController
 * on this label's own value.
 */
#include "os/ui/control/Label.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/TextController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(Label, "os.ui.control::Label", b)
{
    addTextRows();
    b.base<tk::Label>().implements<mvc::view::IDisplay>().implements<mvc::view::IItemRenderer>();
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::T);
}

Label::Label()
{
    addTextRows();
}

Label::~Label() = default;

mvc::controller::IControllerPtr Label::createController()
{
    return rt::make<TextController>(toValue(), rt::Value::null(), QStringLiteral("label"));
}

} // namespace os::ui::control
