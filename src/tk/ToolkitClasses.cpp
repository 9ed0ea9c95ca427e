#include "tk/ToolkitClasses.h"

#include "rt/Class.h"
#include "tk/ActionBar.h"
#include "tk/ActionBarSkin.h"
#include "tk/AddItems.h"
#include "tk/Alert.h"
#include "tk/AlertSkin.h"
#include "tk/Application.h"
#include "tk/BasicLayout.h"
#include "tk/BitmapFill.h"
#include "tk/BitmapImage.h"
#include "tk/Button.h"
#include "tk/ButtonSkin.h"
#include "tk/CSSStyleDeclaration.h"
#include "tk/CloseEvent.h"
#include "tk/ComponentEvent.h"
#include "tk/ContextMenu.h"
#include "tk/ContextMenuEvent.h"
#include "tk/DataGroup.h"
#include "tk/DragEvent.h"
#include "tk/DragSource.h"
#include "tk/EffectEvent.h"
#include "tk/ElementExistenceEvent.h"
#include "tk/Ellipse.h"
#include "tk/Fade.h"
#include "tk/FilledElement.h"
#include "tk/FocusEvent.h"
#include "tk/FormLayout.h"
#include "tk/GradientEntry.h"
#include "tk/GraphicStyle.h"
#include "tk/HGroup.h"
#include "tk/HorizontalLayout.h"
#include "tk/IDataRenderer.h"
#include "tk/IItemRenderer.h"
#include "tk/IItemRendererOwner.h"
#include "tk/INativeWebView.h"
#include "tk/INativeWindowHost.h"
#include "tk/Image.h"
#include "tk/ImageSkin.h"
#include "tk/IndexChangeEvent.h"
#include "tk/ItemRenderer.h"
#include "tk/KeyboardEvent.h"
#include "tk/Label.h"
#include "tk/LabelItemRenderer.h"
#include "tk/Line.h"
#include "tk/Linear.h"
#include "tk/LinearGradient.h"
#include "tk/List.h"
#include "tk/ListSkin.h"
#include "tk/LocationChangeEvent.h"
#include "tk/MouseEvent.h"
#include "tk/Move.h"
#include "tk/Panel.h"
#include "tk/PanelSkin.h"
#include "tk/Parallel.h"
#include "tk/Path.h"
#include "tk/PopUpEvent.h"
#include "tk/Power.h"
#include "tk/Rect.h"
#include "tk/Rotate3D.h"
#include "tk/Scroller.h"
#include "tk/ScrollerSkin.h"
#include "tk/SetProperty.h"
#include "tk/SetStyle.h"
#include "tk/Sine.h"
#include "tk/SkinnableContainer.h"
#include "tk/SkinnableContainerSkin.h"
#include "tk/SkinnablePopUpContainer.h"
#include "tk/SlideViewTransition.h"
#include "tk/SolidColor.h"
#include "tk/SolidColorStroke.h"
#include "tk/StageRoot.h"
#include "tk/State.h"
#include "tk/StateChangeEvent.h"
#include "tk/StubNativeWebView.h"
#include "tk/StubNativeWindowHost.h"
#include "tk/StyleManager.h"
#include "tk/TileLayout.h"
#include "tk/TitleWindow.h"
#include "tk/TitleWindowSkin.h"
#include "tk/TouchInteractionEvent.h"
#include "tk/VGroup.h"
#include "tk/VerticalLayout.h"
#include "tk/View.h"
#include "tk/ViewNavigator.h"
#include "tk/ViewNavigatorSkin.h"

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
