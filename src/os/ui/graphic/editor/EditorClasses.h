#pragma once

namespace os::ui::graphic::editor {

// Registers the editable contracts with the class registry. Called by
// os::ui::registerUiClasses().
void registerEditorClasses();

} // namespace os::ui::graphic::editor
