#pragma once

#include "tk/media/IMediaEngine.h"

#include <functional>

namespace tk {

// Makes the engines of media players. Until a real engine installs its
// maker (app/main.cpp: QtMediaEngine::install), the engines made are
// ScriptedMediaEngine instances, which play nothing, so that everything
// above runs on machines without a sound device.
class MediaEngineFactory {
public:
    using Maker = std::function<IMediaEnginePtr()>;

    MediaEngineFactory() = delete;

    static IMediaEnginePtr create();
    // An empty maker brings the scripted engine back.
    static void setMaker(Maker maker);
};

} // namespace tk
