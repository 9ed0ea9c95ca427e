#pragma once

namespace os::desktop {

// Registers the desktop layer's classes with the class registry, so that the
// application context's "managerFactory" can make the window manager by name.
// Called once at start-up, after the user-interface layer's registration.
void registerDesktopClasses();

} // namespace os::desktop
