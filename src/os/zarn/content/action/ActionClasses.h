/*
 * Declares the one call that registers the content action classes.
 */
#pragma once

namespace os::zarn::content::action {

void registerActionClasses();

} // namespace os::zarn::content::action
