/*
 * Binds the toolkit's single-line field to the framework; a TextController made with this field as
 * its view does the synchronising.
 */
#include "os/ui/control/TextInput.h"

#include "os/ui/control/BoundControls.h"
#include "os/ui/control/TextController.h"
#include "rt/core/Class.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TextInput, "os.ui.control::TextInput", b)
{
    addTextRows();
    b.base<tk::TextInput>().implements<mvc::view::IDisplay>().implements<mvc::view::IItemRenderer>();
    mvc::view::ForwardingTable::instance().describe(b, mvc::view::carriers::T);
}

TextInput::TextInput()
{
    addTextRows();
}

TextInput::~TextInput() = default;

mvc::controller::IControllerPtr TextInput::createController()
{
    // The classifier makes the controller describe itself as a text input; the null model leaves
    // its model unset at construction.
    return rt::make<TextController>(toValue(), rt::Value::null(), QStringLiteral("textInput"));
}

} // namespace os::ui::control
