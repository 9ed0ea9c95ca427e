#pragma once

namespace rt {

// Registers the classes of rt.dates with the class registry, so that they can be
// named and made by qualified name. The registry calls it before its first
// lookup by name.
void registerDatesClasses();

} // namespace rt
