/*
 * Declares the single entry point for registering this namespace's controller classes.
 */
#pragma once

namespace qiv::vesk::controller {

void registerControllerClasses();

} // namespace qiv::vesk::controller
