/*
 * Declares the call that registers the component classes with the runtime.
 */
#pragma once

namespace qiv::vesk::components {

void registerComponentsClasses();

} // namespace qiv::vesk::components
