#pragma once

namespace tk {

// Registers the toolkit's classes with the class registry (so that they can
// be named and made by qualified name) and the theme's standard skins.
// Call once at start-up, before the first lookup by name.
void registerToolkitClasses();

} // namespace tk
