/*
 * Boots the mobile shell and fills it with its first views, asking ui::Surface for the application
 * at each use instead of storing it. The overridden lifecycle steps call a base version first and
 * then add their own: the skin entry at pre-initialisation, the registered navigator at
 * initialisation, the first views once a model is present. updateView chooses between a tabbed and
 * a single-navigator application, and both paths end in openInto, which points a navigation entry
 * at its container before running its action.
 */
#include "os/mobile/application/MobileApplicationController.h"

#include "os/kernel/action/IAction.h"
#include "os/mobile/application/MobileApplication.h"
#include "os/mobile/application/MobileApplicationClassLoader.h"
#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/ui/Surface.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/control/DateField.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/transition/VoidTransition.h"
#include "rt/core/Class.h"
#include "tk/navigators/TabbedViewNavigatorApplication.h"
#include "tk/navigators/ViewNavigator.h"

namespace os::mobile::application {

using ui::mvc::INavigator;
using ui::navigation::INavigation;

RT_DEFINE_CLASS(MobileApplicationController, "os.mobile.application::MobileApplicationController", b)
{
    b.base<device::mvc::DeviceApplicationController>()
        .property("navigator",
                  [](const MobileApplicationController& c) {
                      // The interface pointer is cast across to rt::Object, the form a runtime
                      // value takes; without a navigator the cast gives an empty pointer.
                      return rt::Value(std::dynamic_pointer_cast<rt::Object>(c.navigator()));
                  })
        .method("setStyle", &MobileApplicationController::setStyle);
}

MobileApplicationController::MobileApplicationController(const rt::Value& view, const rt::Value& model)
    : DeviceApplicationController(view, model)
{
    setProfile(ui::Surface::MOBILE);
}

MobileApplicationController::~MobileApplicationController() = default;

rt::Value MobileApplicationController::createClassLoader()
{
    return MobileApplicationClassLoader::staticClass().value();
}

std::shared_ptr<INavigator> MobileApplicationController::navigator() const
{
    // Looked up afresh at every call, so in a tabbed application the answer follows the selected
    // tab. A null application fails both casts and ends in nullptr.
    const auto application = ui::Surface::application();
    if (const auto single = std::dynamic_pointer_cast<tk::ViewNavigatorApplication>(application))
        return std::dynamic_pointer_cast<INavigator>(single->navigator());
    if (const auto tabbed = std::dynamic_pointer_cast<tk::TabbedViewNavigatorApplication>(application))
        return std::dynamic_pointer_cast<INavigator>(tabbed->selectedNavigator());
    return nullptr;
}

rt::Value MobileApplicationController::target() const
{
    const rt::Value own = DeviceApplicationController::target();
    return own.isNullish() ? rt::Value(std::dynamic_pointer_cast<rt::Object>(navigator())) : own;
}

void MobileApplicationController::setStyle()
{
    const auto application = ui::Surface::applicationController();
    if (!application)
        return;
    // The map is keyed by the control's qualified name and holds the skin's class as its value,
    // not a skin instance.
    application->theme()->style()->skin().set(ui::control::DateField::staticClass().qualifiedName(),
                                              control::date::DateFieldSkin::staticClass().value());
}

void MobileApplicationController::preinitializeHandler(const rt::EventPtr& event)
{
    DeviceApplicationController::preinitializeHandler(event);
    setStyle();
}

void MobileApplicationController::initializeHandler(const rt::EventPtr& event)
{
    DeviceApplicationController::initializeHandler(event);
    // Nothing is registered when there is no navigator yet, for instance when a tabbed application
    // has no tab selected.
    if (const auto root = std::dynamic_pointer_cast<rt::Object>(navigator()))
        setView(rt::Value(APPLICATION), rt::Value(root));
}

void MobileApplicationController::openInto(INavigation& entry, const rt::Value& target)
{
    // Target and transition have to be in place before the action runs, because the action opens
    // the view from what the entry holds. An entry without an action is prepared but opens
    // nothing.
    entry.setTarget(target);
    ui::transition::VoidTransition::fillIn(entry);
    if (const auto action = entry.action())
        action->execute();
}

void MobileApplicationController::updateView(const rt::Value& data)
{
    // In place of the XML controller's opening of the default navigation
    // into the top-level application: the shell's own first views below.
    ui::mvc::ApplicationController::updateView(data);
    const auto metamodel = applicationMetamodel();
    const auto application = ui::Surface::application();
    if (!metamodel)
        return;
    if (const auto tabbed = std::dynamic_pointer_cast<tk::TabbedViewNavigatorApplication>(application)) {
        openTabs(*tabbed);
        return;
    }
    const auto single = std::dynamic_pointer_cast<tk::ViewNavigatorApplication>(application);
    // An application that brings its own first view keeps it, and then the background is not
    // opened either.
    if (!single || !single->firstView().isNullish())
        return;
    // Two conditions apply: only a MobileApplication has a layer group, and the model may hold no
    // "background" navigation.
    if (const auto shell = std::dynamic_pointer_cast<MobileApplication>(application))
        if (const auto background = metamodel->getNavigation(BACKGROUND))
            openInto(*background, rt::toValue(shell->layerGroup()));
    const auto root = navigator();
    // Without this, a repeated update would open the default view into a navigator still holding
    // the earlier ones.
    if (root)
        root->closeAll();
    if (const auto first = metamodel->getNavigation())
        openInto(*first, rt::Value(std::dynamic_pointer_cast<rt::Object>(root)));
}

void MobileApplicationController::openTabs(tk::TabbedViewNavigatorApplication& application)
{
    // The metamodel is used unchecked here; updateView has tested it before calling.
    const rt::ArrayPtr navigations = applicationMetamodel()->getNavigations();
    if (!navigations || navigations->isEmpty())
        return;
    // This is a copy, extended in the loop and handed back in one call. Two existing navigators
    // and three usable entries give five, the existing ones first; a value that is no INavigation
    // adds no tab.
    std::vector<tk::ViewNavigatorBasePtr> navigators = application.navigators();
    for (const rt::Value& value : *navigations) {
        const auto entry = value.as<INavigation>();
        if (!entry)
            continue;
        auto tab = rt::make<ui::mvc::Navigator>();
        tab->setActionBarMode(QStringLiteral("none"));
        tab->setPercentWidth(100);
        tab->setPercentHeight(100);
        tab->setLabel(entry->label());
        // The view opens while its tab is still outside the application; the tab joins it with the
        // others at setNavigators.
        openInto(*entry, rt::toValue(tab));
        navigators.push_back(tab);
    }
    application.setNavigators(navigators);
}

} // namespace os::mobile::application
