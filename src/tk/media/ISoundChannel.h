#pragma once

#include "rt/events/IEventDispatcher.h"

namespace tk {

// One sound playing on the output. It dispatches "soundComplete" once,
// when the sound has played to its end (never after stop()).
class ISoundChannel : public virtual rt::IEventDispatcher {
    RT_INTERFACE
public:
    static inline const QString SOUND_COMPLETE = QStringLiteral("soundComplete");

    ~ISoundChannel() override = default;

    virtual void stop() = 0;
};

using ISoundChannelPtr = std::shared_ptr<ISoundChannel>;

} // namespace tk
