/*
 * Creates playback engines through one replaceable maker shared by the whole program.
 */
#include "tk/media/MediaEngineFactory.h"

#include "tk/media/ScriptedMediaEngine.h"

namespace tk {

namespace {
MediaEngineFactory::Maker& maker()
{
    static MediaEngineFactory::Maker current;
    return current;
}
} // namespace

IMediaEnginePtr MediaEngineFactory::create()
{
    // A ScriptedMediaEngine steps in both when no maker is set and when the maker returns null.
    if (const auto& make = maker())
        if (IMediaEnginePtr engine = make())
            return engine;
    return std::make_shared<ScriptedMediaEngine>();
}

void MediaEngineFactory::setMaker(Maker make)
{
    maker() = std::move(make);
}

} // namespace tk
