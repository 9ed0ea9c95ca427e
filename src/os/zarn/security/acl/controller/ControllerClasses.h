/*
 * Declares the call that registers this namespace's controller classes.
 */
#pragma once

namespace os::zarn::security::acl::controller {

void registerControllerClasses();

} // namespace os::zarn::security::acl::controller
