/*
 * Builds a message box, hands it to the pop-up manager and centres it once its real size is known.
 * The work is split in time: show() sets sizes, theme style and content and adds the pop-up, while
 * creationCompleteHandler does the final sizing and placing when the alert's own creation is done.
 * The default skin goes in separately, through postConstruct, which resourcesChanged runs again
 * before the toolkit's own handling.
 */
#include "os/ui/window/Alert.h"

#include "os/kernel/lang/Collection.h"
#include "os/kernel/util/ObjectUtils.h"
#include "os/ui/Ui.h"
#include "os/ui/core/DefaultSkin.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/skin/AlertSkin.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "tk/core/Application.h"
#include "tk/events/ComponentEvent.h"
#include "tk/popups/PopUpManager.h"

namespace os::ui::window {

RT_DEFINE_CLASS(Alert, "os.ui.window::Alert", b)
{
    b.base<tk::Alert>().method("postConstruct", &Alert::postConstruct).method("preDestroy", &Alert::preDestroy);
}

namespace {
const QString ALERT_STYLE = QStringLiteral("alert");

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Alert"));
    return log;
}

// The properties of the application theme's style of that name (the theme
// is made on first read); null without an application controller or such a style.
rt::Value themeStyleProperties(const QString& name)
{
    const auto controller = mvc::ApplicationController::getInstance();
    if (!controller)
        return rt::Value::null();
    // The cast gives null both for a missing name and for an entry that is no IStyle, so the
    // caller gets null properties in either case.
    const auto style = rt::Value(controller->theme()->styles()).get(name).as<mvc::view::IStyle>();
    return style ? style->properties() : rt::Value::null();
}

// The module context a parent has (display objects that are not components have none).
rt::Value moduleFactoryOf(const tk::DisplayObjectPtr& parent)
{
    // A null parent passes through the cast as null and yields an empty value, just like a parent
    // that is no component.
    const auto* component = dynamic_cast<const tk::UIComponent*>(parent.get());
    return component ? component->moduleFactory() : rt::Value();
}
} // namespace

Alert::Alert() = default;

Alert::~Alert() = default;

AlertPtr Alert::show(const QString& message, const QString& title, std::uint32_t flags,
                     const tk::DisplayObjectPtr& parent, const rt::Listener& closeHandler, const rt::Value& iconClass,
                     std::uint32_t defaultButtonFlag, const rt::Value& moduleFactory)
{
    const bool modal = (flags & NONMODAL) == 0;
    const std::shared_ptr<tk::Application> application = Ui::application();
    const tk::DisplayObjectPtr owner = parent ? parent : application;

    auto alert = rt::make<Alert>();
    // With the initial sizes of 280, 0, 0 and 100, only the width and the minimum height are set;
    // height and minimum width stay open for measuring or for the theme.
    if (sizes.width > 0)
        alert->setWidth(sizes.width);
    if (sizes.height > 0)
        alert->setHeight(sizes.height);
    if (sizes.minWidth > 0)
        alert->setMinWidth(sizes.minWidth);
    if (sizes.minHeight > 0)
        alert->setMinHeight(sizes.minHeight);
    // The theme may change the sizes, never the buttons, texts or icon set next.
    kernel::util::ObjectUtils::setProperties(alert->toValue(), themeStyleProperties(ALERT_STYLE));
    alert->configure(message, title, flags, closeHandler, iconClass, defaultButtonFlag);

    // The alert is already configured here but has neither the creation listener nor a place in
    // the pop-up layer, so the caller gets an object that nothing else will show.
    if (!owner) {
        logger().error(QStringLiteral("No application to show the alert \"{0}\" over."), message);
        return alert;
    }
    // Each fallback is tried only while the context is still null or undefined, so a module
    // factory given by the caller is never replaced.
    rt::Value context = moduleFactory;
    if (context.isNullish())
        context = moduleFactoryOf(owner);
    if (context.isNullish() && application)
        context = application->moduleFactory();
    // Registered before addPopUp, so that the event is not missed should creation complete within
    // that call.
    alert->addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                            rt::Listener(alert.get(), &Alert::creationCompleteHandler));
    tk::PopUpManager::getInstance().addPopUp(alert, owner, modal, context);
    return alert;
}

void Alert::creationCompleteHandler(const rt::EventPtr& event)
{
    // The children's creation completes first and bubbles past here.
    if (event->targetObject() != this)
        return;
    // The listener must name the same object and method as in show() to be found; removing it
    // keeps a later event from resizing and centring the alert again.
    removeEventListener(tk::ComponentEvent::CREATION_COMPLETE, rt::Listener(this, &Alert::creationCompleteHandler));
    // The size has to be fixed before centring, as the position is worked out from it.
    setActualSize(getExplicitOrMeasuredWidth(), getExplicitOrMeasuredHeight());
    tk::PopUpManager::getInstance().centerPopUp(self<Alert>());
}

rt::Value Alert::defaultSkinClass() const
{
    return skin::AlertSkin::staticClass().value();
}

void Alert::postConstruct()
{
    core::applyDefaultSkin(*this, defaultSkinClass());
}

void Alert::resourcesChanged()
{
    // The style is set first, so the toolkit's handling of the change already finds a skin class.
    postConstruct();
    tk::Alert::resourcesChanged();
}

} // namespace os::ui::window
