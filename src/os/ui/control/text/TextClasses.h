#pragma once

namespace os::ui::control::text {

// Registers the text skins' base with the runtime's class registry.
void registerTextClasses();

} // namespace os::ui::control::text
