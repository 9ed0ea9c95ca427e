/*
 * Registers the media interfaces, players, managers and recorder with the class registry, then
 * lets the audio folder register its own.
 */
#include "os/ui/media/MediaClasses.h"

#include "os/ui/media/IMediaManager.h"
#include "os/ui/media/IMediaPlayer.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/media/MediaPlayer.h"
#include "os/ui/media/MediaPlayerNetLoader.h"
#include "os/ui/media/MicRecorder.h"
#include "os/ui/media/RecordingEvent.h"
#include "os/ui/media/SoundPlayManager.h"
#include "os/ui/media/VideoDisplay.h"
#include "os/ui/media/audio/AudioClasses.h"
#include "rt/core/Class.h"

namespace os::ui::media {

void registerMediaClasses()
{
    rt::registerClasses<IMediaPlayer, IMediaManager, MediaManager, MediaPlayer, MediaPlayerNetLoader, VideoDisplay,
                        SoundPlayManager, RecordingEvent, MicRecorder>();
    // The audio classes are listed in their own function, so a new one is added there and not in
    // the list above.
    audio::registerAudioClasses();
}

} // namespace os::ui::media
