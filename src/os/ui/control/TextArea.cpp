/*
 * Binds the toolkit's multi-line text area to the framework, leaving the exchange of text and data
 * to a TextController created for it.
 */
#include "os/ui/control/TextArea.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/TextController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TextArea, "os.ui.control::TextArea", b)
{
    addTextRows();
    b.base<tk::TextArea>().implements<mvc::view::IDisplay>().implements<mvc::view::IItemRenderer>();
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::T);
}

TextArea::TextArea()
{
    addTextRows();
}

TextArea::~TextArea() = default;

mvc::controller::IControllerPtr TextArea::createController()
{
    // The controller's constructor skips the null model, so it starts with just this view and its
    // classifier.
    return rt::make<TextController>(toValue(), rt::Value::null(), QStringLiteral("textArea"));
}

} // namespace os::ui::control
