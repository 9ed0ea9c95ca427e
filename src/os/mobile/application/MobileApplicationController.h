#pragma once

#include "os/device/mvc/DeviceApplicationController.h"

namespace os::ui::mvc {
class INavigator;
}
namespace os::ui::navigation {
class INavigation;
}
namespace tk {
class TabbedViewNavigatorApplication;
}

namespace os::mobile::application {

// The application controller of the mobile shell, the class actually made:
// its profile is "mobile" from its construction on (a later `profile` write
// still changes it); at pre-initialisation it puts the mobile date-field skin
// into the theme's skin map (setStyle); at initialisation it registers the
// root navigator as the "application" view, the view manager's target
// "application"; it is the default target of views opened without one; and
// once the application model has arrived it opens the first views
// (updateView).
//
// It is the last link of the application controller chain (the device
// controller, the user-interface and XML controllers under it): it boots,
// asks for the application model and applies it. The XML controller holds
// its commit pass back until the application model phase has passed, so the
// first views open only once the model is there; every later model phase
// passes without opening views again (the view is validated only after
// invalidateView()).
//
// Lifetime. The shell owns it and it sees the shell weakly, as every
// controller sees its view; it is also the process's one application
// controller (ApplicationController::getInstance()).
class MobileApplicationController : public device::mvc::DeviceApplicationController {
    RT_OBJECT
public:
    static inline const QString BACKGROUND = QStringLiteral("background");

    explicit MobileApplicationController(const rt::Value& view = rt::Value::null(),
                                         const rt::Value& model = rt::Value::null());
    ~MobileApplicationController() override;

    // The type MobileApplicationClassLoader itself, not an instance.
    rt::Value createClassLoader() override;

    // The root navigator of the top-level application: a view-navigator
    // application's navigator, a tabbed application's selected navigator,
    // else none.
    std::shared_ptr<ui::mvc::INavigator> navigator() const;
    // The target set on the controller, else the root navigator.
    rt::Value target() const override;

    // The mobile DateFieldSkin as DateField's skin in the theme's skin map.
    void setStyle();

    // Opens the first views: for a view-navigator application without a
    // first view of its own, the "background" navigation into the shell's
    // layer group, then, with the root navigator emptied, the default
    // navigation into it; for a tabbed application, one navigator per
    // top-level navigation after those it has. Entries without a transition
    // get a VoidTransition, so that the views appear at once. The XML
    // controller's opening of the root navigation into the application is
    // not run: this one serves in its place.
    void updateView(const rt::Value& data = rt::Value()) override;

protected:
    void preinitializeHandler(const rt::EventPtr& event) override;
    void initializeHandler(const rt::EventPtr& event) override;

private:
    // Sets the entry's target, a VoidTransition when it has none, and runs its action.
    static void openInto(ui::navigation::INavigation& entry, const rt::Value& target);
    void openTabs(tk::TabbedViewNavigatorApplication& application);
};

using MobileApplicationControllerPtr = std::shared_ptr<MobileApplicationController>;

} // namespace os::mobile::application
