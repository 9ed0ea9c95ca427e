#include "os/ui/skin/flat/FlatClasses.h"

#include "os/ui/skin/flat/ButtonSkin.h"
#include "os/ui/skin/flat/CalloutSkin.h"
#include "os/ui/skin/flat/CheckBoxSkin.h"
#include "os/ui/skin/flat/FormItemSkin.h"
#include "os/ui/skin/flat/RadioButtonSkin.h"
#include "os/ui/skin/flat/TextAreaSkin.h"
#include "os/ui/skin/flat/TextInputSkin.h"
#include "rt/core/Class.h"

namespace os::ui::skin::flat {

void registerFlatClasses()
{
    rt::registerClasses<CalloutSkin, FormItemSkin, TextAreaSkin, TextInputSkin>();
    // The push button and the choices.
    rt::registerClasses<ButtonSkin, CheckBoxSkin, RadioButtonSkin>();
}

} // namespace os::ui::skin::flat
