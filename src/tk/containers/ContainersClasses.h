#pragma once

namespace tk {

// Registers the classes of tk.containers with the class registry, so that they can be
// named and made by qualified name. Called by registerToolkitClasses().
void registerContainersClasses();

} // namespace tk
