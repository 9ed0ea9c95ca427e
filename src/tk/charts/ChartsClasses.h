#pragma once

namespace tk {

// Registers the classes of tk.charts with the class registry, so that they can be
// named and made by qualified name. Called by registerToolkitClasses().
void registerChartsClasses();

} // namespace tk
