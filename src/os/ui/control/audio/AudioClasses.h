#pragma once

namespace os::ui::control::audio {

// Registers the audio classes with the class registry. Called by
// os::ui::registerUiClasses().
void registerAudioClasses();

} // namespace os::ui::control::audio
