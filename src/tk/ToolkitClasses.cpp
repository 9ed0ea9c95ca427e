/*
 * Fills the class registry by calling one registration function per package, then gives the style
 * manager a default skin for the skinnable components and two defaults for the global style. The
 * skin entries pair the qualified name of a component class with a skin class, so they describe
 * what to make and make nothing yet. Both parts run in one call, with the registration first.
 */
#include "tk/ToolkitClasses.h"

#include "rt/core/Class.h"
#include "tk/charts/ChartsClasses.h"
#include "tk/containers/BorderContainer.h"
#include "tk/containers/ContainersClasses.h"
#include "tk/containers/Panel.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/controls/ActionBar.h"
#include "tk/controls/Button.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/ComboBox.h"
#include "tk/controls/ControlsClasses.h"
#include "tk/controls/DropDownList.h"
#include "tk/controls/FormItem.h"
#include "tk/controls/Image.h"
#include "tk/controls/NumericStepper.h"
#include "tk/controls/RadioButton.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/core/CoreClasses.h"
#include "tk/display/DisplayClasses.h"
#include "tk/effects/EffectsClasses.h"
#include "tk/events/EventsClasses.h"
#include "tk/graphics/GraphicsClasses.h"
#include "tk/grids/DataGrid.h"
#include "tk/grids/GridsClasses.h"
#include "tk/input/InputClasses.h"
#include "tk/layouts/LayoutsClasses.h"
#include "tk/lists/List.h"
#include "tk/lists/ListsClasses.h"
#include "tk/lists/Scroller.h"
#include "tk/media/MediaClasses.h"
#include "tk/native/NativeClasses.h"
#include "tk/navigators/NavigatorsClasses.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/navigators/ViewNavigatorApplication.h"
#include "tk/popups/Alert.h"
#include "tk/popups/Callout.h"
#include "tk/popups/PopupsClasses.h"
#include "tk/popups/TitleWindow.h"
#include "tk/primitives/PrimitivesClasses.h"
#include "tk/skins/ActionBarSkin.h"
#include "tk/skins/AlertSkin.h"
#include "tk/skins/BorderContainerSkin.h"
#include "tk/skins/ButtonSkin.h"
#include "tk/skins/CalloutSkin.h"
#include "tk/skins/CheckBoxSkin.h"
#include "tk/skins/ComboBoxSkin.h"
#include "tk/skins/DataGridSkin.h"
#include "tk/skins/DropDownListSkin.h"
#include "tk/skins/FormItemSkin.h"
#include "tk/skins/ImageSkin.h"
#include "tk/skins/ListSkin.h"
#include "tk/skins/NumericStepperSkin.h"
#include "tk/skins/PanelSkin.h"
#include "tk/skins/RadioButtonSkin.h"
#include "tk/skins/ScrollerSkin.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/skins/SkinsClasses.h"
#include "tk/skins/TabbedViewNavigatorApplicationSkin.h"
#include "tk/skins/TextAreaSkin.h"
#include "tk/skins/TextInputSkin.h"
#include "tk/skins/TitleWindowSkin.h"
#include "tk/skins/ViewNavigatorApplicationSkin.h"
#include "tk/skins/ViewNavigatorSkin.h"
#include "tk/states/StatesClasses.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/styles/StylesClasses.h"
#include "tk/text/TextClasses.h"
#include "tk/transitions/TransitionsClasses.h"

namespace tk {

// The two halves have to stay in step when a skinnable component is added: its class needs a
// registration through its package in the first half, and its default skin needs a line in the
// second. A skin line calls staticClass() on both the component and the skin, so it needs both
// headers included above.
void registerToolkitClasses()
{
    // One call stands for one package. A class added to an existing package is registered in that
    // package's function, while a new package needs its include above and a call in this block, or
    // its names stay unknown to lookups such as the one in ComponentFactory.
    registerCoreClasses();
    registerStylesClasses();
    registerStatesClasses();
    registerDisplayClasses();
    registerContainersClasses();
    registerListsClasses();
    registerGridsClasses();
    // Registering the skin classes makes them known by name; which component uses which skin is
    // settled separately by the setDefaultSkinClass() calls below.
    registerSkinsClasses();
    registerLayoutsClasses();
    registerEventsClasses();
    registerPrimitivesClasses();
    registerTextClasses();
    registerGraphicsClasses();
    registerNavigatorsClasses();
    registerControlsClasses();
    registerPopupsClasses();
    registerEffectsClasses();
    registerTransitionsClasses();
    registerInputClasses();
    registerNativeClasses();
    registerMediaClasses();
    // Charts are registered like the rest but have no skin entry below: ChartBase derives straight
    // from UIComponent, and the charts draw themselves in paintContent().
    registerChartsClasses();

    // The theme's standard skins and the global style defaults.
    StyleManager& styles = StyleManager::getInstance();
    // The key is the component's qualified name as text, and the value is the skin's class wrapped
    // as a value, not a skin object. Taking the name from staticClass() instead of a literal keeps
    // the key right if the class is renamed.
    styles.setDefaultSkinClass(ViewNavigator::staticClass().qualifiedName(), ViewNavigatorSkin::staticClass().value());
    styles.setDefaultSkinClass(ViewNavigatorApplication::staticClass().qualifiedName(),
                               ViewNavigatorApplicationSkin::staticClass().value());
    // The tabbed application has an entry of its own, with its own skin, and does not share the
    // one for ViewNavigatorApplication above.
    styles.setDefaultSkinClass(TabbedViewNavigatorApplication::staticClass().qualifiedName(),
                               TabbedViewNavigatorApplicationSkin::staticClass().value());
    styles.setDefaultSkinClass(ActionBar::staticClass().qualifiedName(), ActionBarSkin::staticClass().value());
    styles.setDefaultSkinClass(TitleWindow::staticClass().qualifiedName(), TitleWindowSkin::staticClass().value());
    styles.setDefaultSkinClass(Alert::staticClass().qualifiedName(), AlertSkin::staticClass().value());
    // The dimming of modal pop-ups; the application's style sheet may change it.
    CSSStyleDeclaration& global = styles.getOrCreateStyleDeclaration(QStringLiteral("global"));
    // The declaration is fetched with getOrCreate, so these lines work whether or not "global"
    // exists already. They use setDefault() because the values are a fallback and not a fixed
    // choice.
    global.setDefault(QStringLiteral("modalTransparency"), 0.5);
    // An RGB number with 0xDD, or 221 of 255, in each channel: a light grey.
    global.setDefault(QStringLiteral("modalTransparencyColor"), 0xDDDDDD);

    // Controls, lists and scrollers.
    styles.setDefaultSkinClass(Button::staticClass().qualifiedName(), ButtonSkin::staticClass().value());
    // An entry names one component class. To give a component another standard skin, change the
    // second argument of its line; the key has to stay the component's own name.
    styles.setDefaultSkinClass(Panel::staticClass().qualifiedName(), PanelSkin::staticClass().value());
    styles.setDefaultSkinClass(Image::staticClass().qualifiedName(), ImageSkin::staticClass().value());
    styles.setDefaultSkinClass(Scroller::staticClass().qualifiedName(), ScrollerSkin::staticClass().value());
    styles.setDefaultSkinClass(List::staticClass().qualifiedName(), ListSkin::staticClass().value());
    styles.setDefaultSkinClass(DataGrid::staticClass().qualifiedName(), DataGridSkin::staticClass().value());
    styles.setDefaultSkinClass(TextInput::staticClass().qualifiedName(), TextInputSkin::staticClass().value());
    styles.setDefaultSkinClass(CheckBox::staticClass().qualifiedName(), CheckBoxSkin::staticClass().value());
    styles.setDefaultSkinClass(RadioButton::staticClass().qualifiedName(), RadioButtonSkin::staticClass().value());
    styles.setDefaultSkinClass(TextArea::staticClass().qualifiedName(), TextAreaSkin::staticClass().value());
    styles.setDefaultSkinClass(NumericStepper::staticClass().qualifiedName(),
                               NumericStepperSkin::staticClass().value());
    styles.setDefaultSkinClass(FormItem::staticClass().qualifiedName(), FormItemSkin::staticClass().value());
    // DropDownList and ComboBox are listed apart, each with its own skin, so a change to one
    // default leaves the other as it is.
    styles.setDefaultSkinClass(DropDownList::staticClass().qualifiedName(), DropDownListSkin::staticClass().value());
    styles.setDefaultSkinClass(ComboBox::staticClass().qualifiedName(), ComboBoxSkin::staticClass().value());
    styles.setDefaultSkinClass(Callout::staticClass().qualifiedName(), CalloutSkin::staticClass().value());
    styles.setDefaultSkinClass(BorderContainer::staticClass().qualifiedName(),
                               BorderContainerSkin::staticClass().value());

    // The standard skin of skinnable containers.
    StyleManager::getInstance().setDefaultSkinClass(SkinnableContainer::staticClass().qualifiedName(),
                                                    SkinnableContainerSkin::staticClass().value());
}

} // namespace tk
