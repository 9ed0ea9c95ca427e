#pragma once

namespace os::ui::mvc::model {

// Registers component descriptions, models and the metamodel factory with the class registry. Called by
// os::ui::registerUiClasses().
void registerModelClasses();

} // namespace os::ui::mvc::model
