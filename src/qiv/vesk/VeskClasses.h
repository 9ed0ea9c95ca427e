#pragma once

namespace qiv::vesk {

// Registers the app's classes (and, first, those of the framework layers it
// stands on) with the class registry. Called once at start-up.
void registerVeskClasses();

} // namespace qiv::vesk
