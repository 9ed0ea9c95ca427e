/*
 * Makes the window classes and interfaces known to the class registry and gives the waiting
 * overlay its default background. The style declaration is looked up by the overlay's qualified
 * class name.
 */
#include "os/ui/window/WindowClasses.h"

#include "os/ui/window/Alert.h"
#include "os/ui/window/IPopUp.h"
#include "os/ui/window/IWindow.h"
#include "os/ui/window/IWindowManager.h"
#include "os/ui/window/Notice.h"
#include "os/ui/window/PopUp.h"
#include "os/ui/window/WaitingWindow.h"
#include "os/ui/window/Window.h"
#include "os/ui/window/WindowController.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::window {

void registerWindowClasses()
{
    rt::registerClasses<Alert, Notice, WaitingWindow, IPopUp, PopUp, IWindow, IWindowManager, Window,
                        WindowController>();
    // The waiting overlay's background is fully transparent.
    tk::CSSStyleDeclaration& waiting =
        tk::StyleManager::getInstance().getOrCreateStyleDeclaration(WaitingWindow::staticClass().qualifiedName());
    // Set as defaults on the class's declaration, not on an overlay object, so they do not depend
    // on show() having made one.
    waiting.setDefault(QStringLiteral("backgroundAlpha"), 0);
    waiting.setDefault(QStringLiteral("backgroundColor"), 0);
}

} // namespace os::ui::window
