#include "os/ui/control/ControlClasses.h"

#include "os/ui/control/Button.h"
#include "os/ui/control/ButtonController.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxController.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "os/ui/control/CheckBoxGroupController.h"
#include "os/ui/control/ChoiceGroup.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/FormItem.h"
#include "os/ui/control/FormItemController.h"
#include "os/ui/control/Header.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/NumberController.h"
#include "os/ui/control/NumericStepper.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/RadioButton.h"
#include "os/ui/control/RadioButtonController.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "os/ui/control/RadioButtonGroupController.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "os/ui/control/TextArea.h"
#include "os/ui/control/TextController.h"
#include "os/ui/control/TextInput.h"
#include "os/ui/control/TimerField.h"
#include "os/ui/control/UserVoiceDisplay.h"
#include "os/ui/control/VoiceDisplay.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "rt/core/Class.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::control {

void registerControlClasses()
{
    rt::registerClasses<Image, Button, CalloutButton, DateField, ScrollerAwareVerticalLayout, PageableList, Icon,
                        LinkButton, Label, TextInput, TextArea, NumericStepper, CheckBox, RadioButton, FormItem,
                        ChoiceGroup, CheckBoxGroup, RadioButtonGroup, Header, TimerField, UserVoiceDisplay,
                        VoiceDisplay>();
    rt::registerClasses<ButtonController, TextController, NumberController, CheckBoxController, RadioButtonController,
                        FormItemController, CheckBoxGroupController, RadioButtonGroupController>();
    // The groups draw neither the list's border nor its decorator unless a style sheet says otherwise.
    for (const rt::Class* group : {&CheckBoxGroup::staticClass(), &RadioButtonGroup::staticClass()}) {
        tk::CSSStyleDeclaration& styles =
            tk::StyleManager::getInstance().getOrCreateStyleDeclaration(group->qualifiedName());
        styles.setDefault(QStringLiteral("borderVisible"), false);
        styles.setDefault(QStringLiteral("decoratorVisible"), false);
    }
    tk::StyleManager::getInstance().setDefaultSkinClass(LinkButton::staticClass().qualifiedName(),
                                                        skin::LinkButtonSkin::staticClass().value());
}

} // namespace os::ui::control
