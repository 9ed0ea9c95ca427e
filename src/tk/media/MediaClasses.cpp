/*
 * Hands the media types to the class registry in a single call.
 */
#include "tk/media/MediaClasses.h"

#include "rt/core/Class.h"
#include "tk/media/AudioSinkSoundChannel.h"
#include "tk/media/DynamicStreamingResource.h"
#include "tk/media/FakeMicrophone.h"
#include "tk/media/FakeSoundChannel.h"
#include "tk/media/ISoundChannel.h"
#include "tk/media/MediaContainer.h"
#include "tk/media/MediaElement.h"
#include "tk/media/MediaEvent.h"
#include "tk/media/MediaFactory.h"
#include "tk/media/MediaFactoryItem.h"
#include "tk/media/MediaPlayer.h"
#include "tk/media/MediaResource.h"
#include "tk/media/Microphone.h"
#include "tk/media/NetLoader.h"
#include "tk/media/QtMicrophone.h"
#include "tk/media/SampleDataEvent.h"
#include "tk/media/StreamingURLResource.h"
#include "tk/media/URLResource.h"
#include "tk/media/VideoDisplay.h"

namespace tk {

void registerMediaClasses()
{
    // The list is kept by hand: a new media class joins the registry through this call only if it
    // is named here. Base types stand before those built on them, as MediaResource before
    // DynamicStreamingResource, ISoundChannel before its channels and Microphone before
    // FakeMicrophone.
    rt::registerClasses<MediaEvent, MediaResource, URLResource, StreamingURLResource, DynamicStreamingResource,
                        MediaElement, NetLoader, MediaFactoryItem, MediaFactory, MediaPlayer, MediaContainer,
                        VideoDisplay, ISoundChannel, FakeSoundChannel, AudioSinkSoundChannel, SampleDataEvent,
                        Microphone, FakeMicrophone, QtMicrophone>();
}

} // namespace tk
