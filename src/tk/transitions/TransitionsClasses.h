#pragma once

namespace tk {

// Registers the classes of tk.transitions with the class registry, so that they can be
// named and made by qualified name. Called by registerToolkitClasses().
void registerTransitionsClasses();

} // namespace tk
