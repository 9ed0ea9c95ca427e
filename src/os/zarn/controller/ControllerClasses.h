/*
 * Declares the one call that registers the controller package's runtime classes.
 */
#pragma once

namespace os::zarn::controller {

void registerControllerClasses();

} // namespace os::zarn::controller
