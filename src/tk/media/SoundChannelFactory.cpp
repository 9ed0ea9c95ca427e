/*
 * Starts each sound through one process-wide maker, and falls back to a fake channel when no maker
 * is set or the maker returns null.
 */
#include "tk/media/SoundChannelFactory.h"

#include "tk/media/FakeSoundChannel.h"

namespace tk {

namespace {
SoundChannelFactory::Maker& maker()
{
    static SoundChannelFactory::Maker current;
    return current;
}
} // namespace

ISoundChannelPtr SoundChannelFactory::play(const Sound& sound)
{
    if (const auto& make = maker())
        if (ISoundChannelPtr channel = make(sound))
            return channel;
    return rt::make<FakeSoundChannel>(sound);
}

void SoundChannelFactory::setMaker(Maker make)
{
    maker() = std::move(make);
}

} // namespace tk
