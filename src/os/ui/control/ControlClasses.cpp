#include "os/ui/control/ControlClasses.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::control {

void registerControlClasses()
{
    rt::registerClasses<Image, Button, CalloutButton, DateField, ScrollerAwareVerticalLayout, PageableList, Icon,
                        LinkButton>();
    tk::StyleManager::getInstance().setDefaultSkinClass(LinkButton::staticClass().qualifiedName(),
                                                        skin::LinkButtonSkin::staticClass().value());
}

} // namespace os::ui::control
