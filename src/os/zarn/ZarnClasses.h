#pragma once

namespace os::zarn {

// Registers the application modules' classes (and, first, those of the
// user-interface layer they stand on) with the class registry.
void registerZarnClasses();

} // namespace os::zarn
