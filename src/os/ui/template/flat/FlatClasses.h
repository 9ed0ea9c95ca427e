#pragma once

namespace os::ui::template_::flat {

// Registers the flat look's controls with the class registry. Called by
// os::ui::registerUiClasses().
void registerFlatClasses();

} // namespace os::ui::template_::flat
