#pragma once

namespace tk {

// Registers the media classes with the class registry. Called by
// tk::registerToolkitClasses().
void registerMediaClasses();

} // namespace tk
