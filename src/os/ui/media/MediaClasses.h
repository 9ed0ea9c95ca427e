#pragma once

namespace os::ui::media {

// Registers the media classes with the class registry. Called by
// os::ui::registerUiClasses().
void registerMediaClasses();

} // namespace os::ui::media
