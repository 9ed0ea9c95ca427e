#pragma once

#include "tk/media/ISoundChannel.h"
#include "tk/media/Sound.h"

#include <functional>

namespace tk {

// Starts sounds on channels. Until a real output installs its maker
// (app/main.cpp: AudioSinkSoundChannel::install), the channels are
// FakeSoundChannel instances, which play nothing and end only when told.
class SoundChannelFactory {
public:
    using Maker = std::function<ISoundChannelPtr(const Sound&)>;

    SoundChannelFactory() = delete;

    static ISoundChannelPtr play(const Sound& sound);
    // An empty maker brings the fake channel back.
    static void setMaker(Maker maker);
};

} // namespace tk
