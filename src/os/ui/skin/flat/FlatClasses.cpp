#include "os/ui/skin/flat/FlatClasses.h"

#include "os/ui/skin/flat/CalloutSkin.h"
#include "os/ui/skin/flat/FormItemSkin.h"
#include "os/ui/skin/flat/TextAreaSkin.h"
#include "os/ui/skin/flat/TextInputSkin.h"
#include "rt/core/Class.h"

namespace os::ui::skin::flat {

void registerFlatClasses()
{
    rt::registerClasses<CalloutSkin, FormItemSkin, TextAreaSkin, TextInputSkin>();
}

} // namespace os::ui::skin::flat
