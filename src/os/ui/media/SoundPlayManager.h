#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "tk/media/ISoundChannel.h"
#include "tk/media/Sound.h"

#include <QByteArray>

namespace os::ui::media {

// Plays one WAV clip at a time from bytes in memory (the voice items'
// recordings). Every play() stops the clip before (its "playComplete"
// comes first, before the new clip starts and before play() returns); a
// clip that ends by itself raises "playComplete" and stays current, so the
// next play() or stop() raises it once more. stop() with a current clip
// drops it and raises "playComplete"; with none it does nothing.
//
// Bytes that the decoder refuses play nothing: play() answers false after
// its stop, no clip is current, and the reason is logged.
//
// Lifetime. getInstance() makes it on first call; the process keeps it,
// and it keeps the current channel and the last sound.
class SoundPlayManager : public kernel::event::OnDemandEventDispatcher {
    RT_OBJECT
public:
    static inline const QString PLAY_COMPLETE = QStringLiteral("playComplete");

    SoundPlayManager();
    ~SoundPlayManager() override;

    static std::shared_ptr<SoundPlayManager> getInstance();

    bool play(const QByteArray& bytes);
    void stop();

    // The current channel, or none.
    const tk::ISoundChannelPtr& channel() const { return m_channel; }
    const tk::Sound& sound() const { return m_sound; }

private:
    void soundComplete(const rt::EventPtr& event);
    void dispatchPlayComplete();

    tk::Sound m_sound;
    tk::ISoundChannelPtr m_channel;
};

using SoundPlayManagerPtr = std::shared_ptr<SoundPlayManager>;

} // namespace os::ui::media
