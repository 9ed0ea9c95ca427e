#pragma once

namespace os::ui::skin::flat {

// Registers the flat theme's skins with the runtime's class registry.
void registerFlatClasses();

} // namespace os::ui::skin::flat
