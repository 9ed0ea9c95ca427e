#pragma once

namespace os::ui::category {

// Registers records addressed by a category path with the class registry. Called by
// os::ui::registerUiClasses().
void registerCategoryClasses();

} // namespace os::ui::category
