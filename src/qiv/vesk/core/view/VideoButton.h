#pragma once

#include "os/ui/control/LinkButton.h"
#include "tk/media/ISoundChannel.h"
#include "tk/media/Sound.h"

#include <optional>

namespace rt {
class HttpLoader;
}

namespace qiv::vesk::core::view {

// The play and stop button of a voice clip. In "nor" a click loads the clip
// at `soundURL` (once per address: a replay of the same address reuses the
// loaded sound), then plays it from its start on a new channel and the button
// shows "stop"; the channel's end brings "nor" back. In "stop" a click stops
// the channel (or the load still under way) and returns to "nor". A clip that
// cannot be loaded or decoded returns to "nor" at once, without a message.
// Buttons are independent: one playing does not stop another.
class VideoButton : public os::ui::control::LinkButton {
    RT_OBJECT
public:
    static inline const QString NOR = QStringLiteral("nor");
    static inline const QString STOP = QStringLiteral("stop");
    static inline const QString NOR_ICON = QStringLiteral(":/qiv/vesk/images/icons/broadcast_voice.png");
    static inline const QString STOP_ICON = QStringLiteral(":/qiv/vesk/images/icons/voiceStop.png");
    static constexpr double ICON_SIZE = 48;

    VideoButton();
    ~VideoButton() override;

    const QString& soundURL() const { return m_soundURL; }
    void setSoundURL(const QString& url);
    // "nor" or "stop".
    const QString& state() const { return m_state; }
    // The channel of the play in progress, or none.
    const tk::ISoundChannelPtr& channel() const { return m_channel; }

    void initialize() override;

private:
    void enter(const QString& state);
    void clicked(const rt::EventPtr& event);
    void play();
    void stop();
    void loaded(const rt::EventPtr& event);
    void loadFailed(const rt::EventPtr& event);

    QString m_soundURL;
    QString m_state;
    std::shared_ptr<rt::HttpLoader> m_request;
    // The sound loaded from m_loadedURL.
    std::optional<tk::Sound> m_sound;
    QString m_loadedURL;
    tk::ISoundChannelPtr m_channel;
};

using VideoButtonPtr = std::shared_ptr<VideoButton>;

} // namespace qiv::vesk::core::view
