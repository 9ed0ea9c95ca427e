/*
 * Declares the one call that registers the information package's action classes.
 */
#pragma once

namespace os::zarn::information::action {

void registerActionClasses();

} // namespace os::zarn::information::action
