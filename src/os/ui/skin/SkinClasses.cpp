/*
 * Makes the skin classes known to the class registry and gives Window its default skin through the
 * style manager.
 */
#include "os/ui/skin/SkinClasses.h"

#include "os/ui/skin/ActionBarSkin.h"
#include "os/ui/skin/AlertSkin.h"
#include "os/ui/skin/FramedSkin.h"
#include "os/ui/skin/CollectionListSkin.h"
#include "os/ui/skin/FrameSkin.h"
#include "os/ui/skin/IconSkin.h"
#include "os/ui/skin/ImageSkin.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "os/ui/skin/NavigatorSkin.h"
#include "os/ui/skin/NoticeSkin.h"
#include "os/ui/skin/PageSkin.h"
#include "os/ui/skin/PanelSkin.h"
#include "os/ui/skin/PopUpSkin.h"
#include "os/ui/skin/ViewSkin.h"
#include "os/ui/skin/WindowSkin.h"
#include "os/ui/window/Window.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::skin {

void registerSkinClasses()
{
    // A skin class added to this library has to join this list to be registered here.
    // CollectionListSkinInnerClass0 is a separate class to the registry, so it is listed beside
    // CollectionListSkin.
    rt::registerClasses<FramedSkin, AlertSkin, NoticeSkin, PanelSkin, ActionBarSkin, LinkButtonSkin, NavigatorSkin, ViewSkin,
                        PageSkin, FrameSkin, CollectionListSkin, CollectionListSkinInnerClass0, PopUpSkin, WindowSkin,
                        ImageSkin, IconSkin>();
    // Window names no skin of its own: the theme's styles give it this one.
    tk::StyleManager::getInstance().setDefaultSkinClass(window::Window::staticClass().qualifiedName(),
                                                        WindowSkin::staticClass().value());
}

} // namespace os::ui::skin
