// The class records of this folder's interfaces.
#include "os/ui/media/audio/IAudioEncoder.h"
#include "rt/core/Class.h"

namespace os::ui::media::audio {

RT_DEFINE_INTERFACE(IAudioEncoder, "os.ui.media.audio::IAudioEncoder", b) {}

} // namespace os::ui::media::audio
