#pragma once

namespace os::ui {

// Registers the user-interface layer's classes (and, first, the kernel's and the toolkit's)
// with the class registry, so that component descriptions, factory tables
// and the application context can name them. Called once at start-up.
void registerUiClasses();

} // namespace os::ui
