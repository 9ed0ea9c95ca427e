/*
 * Reloads the avatar when the application controller announces a changed user icon; the
 * constructor subscribes if a controller exists by then, and the destructor unsubscribes.
 */
#include "os/ui/person/view/LoggedUserIcon.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "rt/core/Class.h"

namespace os::ui::person::view {

RT_DEFINE_CLASS(LoggedUserIcon, "os.ui.person.view::LoggedUserIcon", b)
{
    b.base<PersonIcon>();
}

LoggedUserIcon::LoggedUserIcon()
{
    if (const auto controller = Surface::applicationController()) {
        controller->addEventListener(USER_ICON_CHANGED, rt::Listener(this, &LoggedUserIcon::userIconChanged));
        m_controller = controller;
    }
}

LoggedUserIcon::~LoggedUserIcon()
{
    // If the controller is already gone, there is nothing to unsubscribe from.
    if (const auto controller = m_controller.lock())
        controller->removeEventListener(USER_ICON_CHANGED, rt::Listener(this, &LoggedUserIcon::userIconChanged));
}

void LoggedUserIcon::userIconChanged(const rt::EventPtr& /*event*/)
{
    // setPersonData() would ignore the unchanged person, so the load is started directly.
    setImageSource();
}

} // namespace os::ui::person::view
