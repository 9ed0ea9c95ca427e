#pragma once

namespace os::ui::control::file {

// Registers the file classes (the upload queue and its items) with the
// class registry. Called by os::ui::registerUiClasses().
void registerFileClasses();

} // namespace os::ui::control::file
