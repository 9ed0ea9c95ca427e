#pragma once

namespace os::ui::media::audio {

// Registers the audio encoding classes with the class registry. Called by
// os::ui::media::registerMediaClasses().
void registerAudioClasses();

} // namespace os::ui::media::audio
