/*
 * Lets a title window act as a view with a controller of its own. createController() supplies a
 * WindowController that has the window as its view. Closing has two routes, and both end at the
 * view manager: close() goes through the controller, whose own closeHandler then runs first, while
 * a "close" event reaches the view manager directly. Skin parts are announced as property changes
 * when they come and go, and each commit pass ends in the controller.
 */
#include "os/ui/window/Window.h"

#include "os/kernel/util/SystemUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/WindowController.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"

namespace os::ui::window {

using namespace mvc::view;

namespace {
const QString CONTAINER_GROUP = QStringLiteral("containerGroup");
const QString EDITOR_GROUP = QStringLiteral("editorGroup");
const QString CREATION_COMPLETE = QStringLiteral("creationComplete");
} // namespace

RT_DEFINE_CLASS(Window, "os.ui.window::Window", b)
{
    b.base<tk::TitleWindow>().implements<IWindow>();
    // Adds the forwarded members for the same W mark that carrier() returns, so the class record
    // and the forwarding speak of the same rows.
    ForwardingTable::instance().describe(b, carriers::W);
    b.property("title", &Window::title, &Window::setTitle)
        .property("windowController", &Window::windowController, &Window::setWindowController)
        .property("containerGroup", &Window::containerGroup)
        .property("editorGroup", &Window::editorGroup)
        .property("moveable", &Window::moveable, &Window::setMoveable)
        .property("icon", &Window::icon, &Window::setIcon)
        .property("topOffset", &Window::topOffset, &Window::setTopOffset)
        .property("showCloseButton", &Window::showCloseButton, &Window::setShowCloseButton)
        .property("allowedDrag", &Window::allowedDrag, &Window::setAllowedDrag)
        .method("close", &Window::close)
        .method("minimize", &Window::minimize)
        .method("maximize", &Window::maximize)
        .method("invalidateView", &Window::invalidateView)
        .method("validateView", &Window::validateView)
        .method("invalidateModel", &Window::invalidateModel)
        .method("validateModel", &Window::validateModel)
        .method("postConstruct", &Window::postConstruct)
        .method("preDestroy", &Window::preDestroy);
}

Window::Window()
{
    declareSkinPart(CONTAINER_GROUP);
    declareSkinPart(EDITOR_GROUP);
    setMouseEnabled(true);
    addEventListener(CREATION_COMPLETE, rt::Listener(this, &Window::creationCompleteHandler));
    // First among the listeners of "close": the window is closed before the
    // view it wraps hears the event.
    addEventListener(mvc::ViewManager::CLOSE, rt::Listener(this, &Window::closeHandler));
}

Window::~Window() = default;

void Window::close()
{
    if (const auto controller = windowController())
        controller->close();
    else
        Surface::viewManager()->close(toValue());
}

std::shared_ptr<WindowController> Window::windowController() const
{
    return std::dynamic_pointer_cast<WindowController>(controller());
}

void Window::setWindowController(const std::shared_ptr<WindowController>& controller)
{
    setController(controller);
}

std::shared_ptr<tk::Group> Window::containerGroup() const
{
    return partAs<tk::Group>(CONTAINER_GROUP);
}

std::shared_ptr<tk::Group> Window::editorGroup() const
{
    return partAs<tk::Group>(EDITOR_GROUP);
}

void Window::setMoveable(bool moveable)
{
    assign(m_moveable, moveable, QStringLiteral("moveable"));
}

void Window::setIcon(const rt::Value& icon)
{
    // The icon is an untyped value, hence the strict comparison when deciding whether it has
    // changed.
    assign(m_icon, icon, QStringLiteral("icon"), {}, tk::Equality::Strict);
}

void Window::setTopOffset(const rt::Value& offset)
{
    assign(m_topOffset, offset, QStringLiteral("topOffset"), {}, tk::Equality::Strict);
}

void Window::setShowCloseButton(bool show)
{
    assign(m_showCloseButton, show, QStringLiteral("showCloseButton"));
}

void Window::setAllowedDrag(bool allowed)
{
    assign(m_allowedDrag, allowed, QStringLiteral("allowedDrag"));
}

void Window::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    TitleWindow::partAdded(partName, instance);
    // Announced after the base class has handled the part. The old value is null because the part
    // was absent until now.
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::Value::null(), rt::toValue(instance));
}

void Window::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    TitleWindow::partRemoved(partName, instance);
    // The reverse of partAdded(): the leaving part is the old value and null the new one, so
    // bindings can let go of it.
    if (partName == CONTAINER_GROUP || partName == EDITOR_GROUP)
        dispatchPropertyChange(partName, rt::toValue(instance), rt::Value::null());
}

void Window::resourcesChanged()
{
    // Runs before the base class reacts, and on each call of this method, so an override of
    // postConstruct() must stand being run repeatedly.
    postConstruct();
    TitleWindow::resourcesChanged();
}

mvc::controller::IControllerPtr Window::createController()
{
    // Passes the window as the view, which WindowController::close() later hands to the view
    // manager.
    return rt::make<WindowController>(toValue());
}

void Window::commitProperties()
{
    TitleWindow::commitProperties();
    // An empty profile restricts nothing, so matchProfile() is asked only when profiles are named.
    // This method has no branch that shows the window again, so a later match does not bring it
    // back.
    if (const QString profiles = profile(); !profiles.isEmpty() && !kernel::util::SystemUtils::matchProfile(profiles)) {
        setVisible(false);
        setIncludeInLayout(false);
    }
    // Comes last, so the controller commits after the window's own properties and visibility are
    // settled.
    forwardingController()->commitProperties();
}

void Window::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    setIsPopUp(m_moveable);
}

void Window::closeHandler(const rt::EventPtr& /*event*/)
{
    Surface::viewManager()->close(toValue());
}

} // namespace os::ui::window
