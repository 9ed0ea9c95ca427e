/*
 * Enters the framework's controls, their controllers and some of their skins in the class
 * registry, then gives several of them default styles. The defaults go into declarations held by
 * the one StyleManager, so they apply to the application as a whole and not to single instances.
 * Declarations for a control type are keyed by the class's qualified name, the menu's by a style
 * name.
 */
#include "os/ui/control/ControlClasses.h"

#include "os/ui/control/Badge.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/ButtonController.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/CheckBox.h"
#include "os/ui/control/CheckBoxController.h"
#include "os/ui/control/CheckBoxGroup.h"
#include "os/ui/control/CheckBoxGroupController.h"
#include "os/ui/control/ChoiceGroup.h"
#include "os/ui/control/ComboBox.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/DateSelector.h"
#include "os/ui/control/DropDownList.h"
#include "os/ui/control/FormItem.h"
#include "os/ui/control/FormItemController.h"
#include "os/ui/control/Header.h"
#include "os/ui/control/HtmlTextView.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/ImageContentDisplay.h"
#include "os/ui/control/ImageContentDisplaySkin.h"
#include "os/ui/control/ImageEditView.h"
#include "os/ui/control/ImageView.h"
#include "os/ui/control/ItemMenuList.h"
#include "os/ui/control/ItemMenuListItemRenderer.h"
#include "os/ui/control/ItemMenuListSkin.h"
#include "os/ui/control/Label.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/MessageBackground.h"
#include "os/ui/control/MyVerticallayout.h"
#include "os/ui/control/NumberController.h"
#include "os/ui/control/NumericStepper.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/PageableListSkin.h"
#include "os/ui/control/PeriodField.h"
#include "os/ui/control/PopUpItemMenu.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "os/ui/control/PressController.h"
#include "os/ui/control/RadioButton.h"
#include "os/ui/control/RadioButtonController.h"
#include "os/ui/control/RadioButtonGroup.h"
#include "os/ui/control/RadioButtonGroupController.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "os/ui/control/SelectorPopUp.h"
#include "os/ui/control/TextArea.h"
#include "os/ui/control/TextController.h"
#include "os/ui/control/TextInput.h"
#include "os/ui/control/TileList.h"
#include "os/ui/control/TileListItemRenderer.h"
#include "os/ui/control/TimeField.h"
#include "os/ui/control/TimeSelector.h"
#include "os/ui/control/TimerField.h"
#include "os/ui/control/ToggleSwitch.h"
#include "os/ui/control/UserVoiceDisplay.h"
#include "os/ui/control/VerticalStepper.h"
#include "os/ui/control/VoiceDisplay.h"
#include "os/ui/control/date/TimeFieldSkin.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "rt/core/Class.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::control {

void registerControlClasses()
{
    // These lists are written by hand: a new control has to be added to one of them, and its
    // header included above, to be registered here. ChoiceGroup is listed beside the two groups
    // built on it, since it is a reflected class of its own.
    rt::registerClasses<Image, Button, CalloutButton, DateField, ScrollerAwareVerticalLayout, PageableList,
                        PageableListSkin, Icon, LinkButton, Label, TextInput, TextArea, NumericStepper, CheckBox,
                        RadioButton, FormItem, ChoiceGroup, CheckBoxGroup, RadioButtonGroup, Header, TimerField,
                        VerticalStepper, SelectorPopUp, DateSelector, PeriodField, TimeField, TimeSelector, Badge,
                        ToggleSwitch, ComboBox, DropDownList, UserVoiceDisplay, VoiceDisplay, HtmlTextView>();
    // Badge declares its style defaults in its own class, unlike the controls styled further down,
    // whose defaults are written out here.
    Badge::declareStyleDefaults();
    // Controllers are reflected classes too and need registering apart from their views;
    // registering CheckBox, for instance, does not name CheckBoxController.
    rt::registerClasses<ButtonController, TextController, NumberController, CheckBoxController, RadioButtonController,
                        FormItemController, CheckBoxGroupController, RadioButtonGroupController>();
    // The menu and tile classes form a batch with their helpers: the item renderers, a layout, the
    // menu's skin and its manager are listed along with the controls that go with them.
    rt::registerClasses<TileList, TileListItemRenderer, MyVerticallayout, PopUpItemMenuManager, PopUpItemMenu,
                        ItemMenuList, ItemMenuListItemRenderer, ItemMenuListSkin, PressController, MessageBackground>();
    rt::registerClasses<ImageContentDisplay, ImageContentDisplaySkin, ImageView, ImageEditView>();
    // Menu commands: white text on black.
    tk::CSSStyleDeclaration& menu =
        tk::StyleManager::getInstance().getOrCreateStyleDeclaration(u'.' + ItemMenuList::STYLE_NAME);
    // The leading dot makes the key a style-name selector, so these colours are meant for
    // components that carry ItemMenuList::STYLE_NAME, not for a type. Both values are 0xRRGGBB
    // numbers.
    menu.setDefault(QStringLiteral("contentBackgroundColor"), 0x000000);
    menu.setDefault(QStringLiteral("color"), 0xFFFFFF);
    // The time field's style declaration names its skin.
    tk::StyleManager::getInstance()
        .getOrCreateStyleDeclaration(TimeField::staticClass().qualifiedName())
        .setDefault(QStringLiteral("skinClass"), date::TimeFieldSkin::staticClass().value());
    // The groups draw neither the list's border nor its decorator unless a style sheet says otherwise.
    for (const rt::Class* group : {&CheckBoxGroup::staticClass(), &RadioButtonGroup::staticClass()}) {
        // Each group has a declaration under its own qualified name, and the common base
        // ChoiceGroup gets none here. Another class derived from ChoiceGroup would therefore have
        // to join the loop's list to receive the same two defaults.
        tk::CSSStyleDeclaration& styles =
            tk::StyleManager::getInstance().getOrCreateStyleDeclaration(group->qualifiedName());
        styles.setDefault(QStringLiteral("borderVisible"), false);
        styles.setDefault(QStringLiteral("decoratorVisible"), false);
    }
    // The link button's skin is set through setDefaultSkinClass, not as a "skinClass" default on a
    // declaration as for the time field. In both cases the skin is handed over as a class value,
    // not as a name.
    tk::StyleManager::getInstance().setDefaultSkinClass(LinkButton::staticClass().qualifiedName(),
                                                        skin::LinkButtonSkin::staticClass().value());
}

} // namespace os::ui::control
