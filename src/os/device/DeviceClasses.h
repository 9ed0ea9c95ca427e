#pragma once

namespace os::device {

// Registers the device layer's classes with the class registry, so that the
// application context's factories can make the platform's managers,
// native-extension delegates and local service objects by name. Called once
// at start-up, after the user-interface layer's registration.
void registerDeviceClasses();

} // namespace os::device
