#include "tk/ToolkitClasses.h"

#include "rt/core/Class.h"
#include "tk/controls/ActionBar.h"
#include "tk/skins/ActionBarSkin.h"
#include "tk/states/AddItems.h"
#include "tk/popups/Alert.h"
#include "tk/skins/AlertSkin.h"
#include "tk/core/Application.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/controls/Button.h"
#include "tk/skins/ButtonSkin.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/events/CloseEvent.h"
#include "tk/events/ComponentEvent.h"
#include "tk/input/ContextMenu.h"
#include "tk/events/ContextMenuEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/events/DragEvent.h"
#include "tk/input/DragSource.h"
#include "tk/events/EffectEvent.h"
#include "tk/events/ElementExistenceEvent.h"
#include "tk/primitives/Ellipse.h"
#include "tk/effects/Fade.h"
#include "tk/primitives/FilledElement.h"
#include "tk/events/FocusEvent.h"
#include "tk/layouts/FormLayout.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/GraphicStyle.h"
#include "tk/containers/HGroup.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/core/IDataRenderer.h"
#include "tk/lists/IItemRenderer.h"
#include "tk/lists/IItemRendererOwner.h"
#include "tk/native/INativeWebView.h"
#include "tk/native/INativeWindowHost.h"
#include "tk/controls/Image.h"
#include "tk/skins/ImageSkin.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/lists/ItemRenderer.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/text/Label.h"
#include "tk/lists/LabelItemRenderer.h"
#include "tk/primitives/Line.h"
#include "tk/effects/Linear.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/lists/List.h"
#include "tk/skins/ListSkin.h"
#include "tk/events/LocationChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/effects/Move.h"
#include "tk/containers/Panel.h"
#include "tk/skins/PanelSkin.h"
#include "tk/effects/Parallel.h"
#include "tk/primitives/Path.h"
#include "tk/events/PopUpEvent.h"
#include "tk/effects/Power.h"
#include "tk/primitives/Rect.h"
#include "tk/effects/Rotate3D.h"
#include "tk/lists/Scroller.h"
#include "tk/skins/ScrollerSkin.h"
#include "tk/states/SetProperty.h"
#include "tk/states/SetStyle.h"
#include "tk/effects/Sine.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/popups/SkinnablePopUpContainer.h"
#include "tk/transitions/SlideViewTransition.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/display/StageRoot.h"
#include "tk/states/State.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/native/StubNativeWebView.h"
#include "tk/native/StubNativeWindowHost.h"
#include "tk/styles/StyleManager.h"
#include "tk/layouts/TileLayout.h"
#include "tk/popups/TitleWindow.h"
#include "tk/skins/TitleWindowSkin.h"
#include "tk/events/TouchInteractionEvent.h"
#include "tk/containers/VGroup.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/navigators/View.h"
#include "tk/navigators/ViewNavigator.h"
#include "tk/skins/ViewNavigatorSkin.h"

namespace tk {

void registerToolkitClasses()
{
    rt::registerClasses<ILayoutElement, IVisualElement, IStyleClient, IOverride, IDataRenderer>();
    rt::registerClasses<DisplayObject, DisplayObjectContainer, StageRoot, UIComponent, Group, HGroup, VGroup, DataGroup,
                        Skin, SkinnableComponent, SkinnableContainer, SkinnableContainerSkin>();
    rt::registerClasses<LayoutBase, BasicLayout, LinearLayout, VerticalLayout, HorizontalLayout, TileLayout,
                        FormLayout>();
    rt::registerClasses<CSSStyleDeclaration, State, SetProperty, SetStyle, AddItems>();
    rt::registerClasses<ComponentEvent, MouseEvent, KeyboardEvent, FocusEvent, StateChangeEvent,
                        ElementExistenceEvent>();
    rt::registerClasses<Rect, Ellipse, Line, Path, BitmapImage, Label, SolidColor, SolidColorStroke, LinearGradient,
                        GradientEntry, BitmapFill>();
    rt::registerClasses<IFill, IStroke, GraphicStyle, StrokedElement, FilledElement>();
    rt::registerClasses<Application>();

    // Navigators, pop-ups, effects, drag and drop, menus, native overlays.
    rt::registerClasses<View, ViewDescriptor, NavigationStack, ViewNavigatorBase, ViewNavigator, ActionBar,
                        ViewNavigatorSkin, ActionBarSkin>();
    rt::registerClasses<SkinnablePopUpContainer, TitleWindow, TitleWindowSkin, Alert, AlertSkin, PopUpEvent,
                        CloseEvent>();
    rt::registerClasses<IEaser, Linear, EaseInOutBase, Sine, Power, Effect, Fade, Move, Rotate3D, Parallel, EffectEvent,
                        ViewTransitionBase, SlideViewTransition>();
    rt::registerClasses<DragSource, DragEvent, ContextMenu, ContextMenuItem, ContextMenuEvent>();
    rt::registerClasses<INativeWebView, StubNativeWebView, LocationChangeEvent, INativeWindowHost,
                        StubNativeWindowHost>();
    StyleManager& styles = StyleManager::getInstance();
    styles.setDefaultSkinClass(ViewNavigator::staticClass().qualifiedName(), ViewNavigatorSkin::staticClass().value());
    styles.setDefaultSkinClass(ActionBar::staticClass().qualifiedName(), ActionBarSkin::staticClass().value());
    styles.setDefaultSkinClass(TitleWindow::staticClass().qualifiedName(), TitleWindowSkin::staticClass().value());
    styles.setDefaultSkinClass(Alert::staticClass().qualifiedName(), AlertSkin::staticClass().value());
    // The dimming of modal pop-ups; the application's style sheet may change it.
    CSSStyleDeclaration& global = styles.getOrCreateStyleDeclaration(QStringLiteral("global"));
    global.setDefault(QStringLiteral("modalTransparency"), 0.5);
    global.setDefault(QStringLiteral("modalTransparencyColor"), 0xDDDDDD);

    // Controls, lists and scrollers with their standard skins.
    rt::registerClasses<IItemRenderer, IItemRendererOwner, ItemRenderer, LabelItemRenderer, List, ListSkin, Scroller,
                        ScrollerSkin, Button, ButtonSkin, Panel, PanelSkin, Image, ImageSkin, IndexChangeEvent,
                        TouchInteractionEvent>();
    styles.setDefaultSkinClass(Button::staticClass().qualifiedName(), ButtonSkin::staticClass().value());
    styles.setDefaultSkinClass(Panel::staticClass().qualifiedName(), PanelSkin::staticClass().value());
    styles.setDefaultSkinClass(Image::staticClass().qualifiedName(), ImageSkin::staticClass().value());
    styles.setDefaultSkinClass(Scroller::staticClass().qualifiedName(), ScrollerSkin::staticClass().value());
    styles.setDefaultSkinClass(List::staticClass().qualifiedName(), ListSkin::staticClass().value());

    // The standard skin of skinnable containers.
    StyleManager::getInstance().setDefaultSkinClass(SkinnableContainer::staticClass().qualifiedName(),
                                                    SkinnableContainerSkin::staticClass().value());
}

} // namespace tk
