#pragma once

namespace os::mobile {

// Registers the mobile layer's classes (and, first, those of the layers it
// stands on) with the class registry, so that descriptions, the skin map
// and the application context can name them. Called once at start-up.
void registerMobileClasses();

} // namespace os::mobile
