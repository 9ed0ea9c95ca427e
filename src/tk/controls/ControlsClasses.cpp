#include "tk/controls/ControlsClasses.h"

#include "rt/core/Class.h"
#include "tk/controls/ActionBar.h"
#include "tk/controls/Button.h"
#include "tk/controls/Image.h"

namespace tk {

void registerControlsClasses()
{
    rt::registerClasses<ActionBar, Button, Image>();
}

} // namespace tk
