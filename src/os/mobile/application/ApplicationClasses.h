#pragma once

namespace os::mobile::application {

// Registers the shell, its skin, its controller and its class loader with the
// class registry. Called by os::mobile::registerMobileClasses().
void registerApplicationClasses();

} // namespace os::mobile::application
