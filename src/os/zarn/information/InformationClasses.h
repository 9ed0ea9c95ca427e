/*
 * Declares the one call that registers the information package's runtime classes.
 */
#pragma once

namespace os::zarn::information {

void registerInformationClasses();

} // namespace os::zarn::information
