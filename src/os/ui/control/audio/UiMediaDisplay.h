#pragma once

#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/ui/control/audio/UiVideoDisplay.h"
#include "os/ui/media/IMediaPlayer.h"

namespace os::ui::control::audio {

// A player over a UiVideoDisplay (one of its own, made on first read of
// `mediaPlayer`, or the one given). It sends again, with itself as source,
// four events of the display's inner player: "mediaPlayerStateChange",
// "currentTimeChange", "durationChange" (each after storing its value) and
// "bytesLoadedChange". Its fields are plain: nothing is announced.
// `element` and `container` are kept for the contract only; show() and
// hide() do nothing. dispose() stops and lets go of the display's events.
//
// The wrapper keeps its display; `container` is seen weakly.
class UiMediaDisplay : public kernel::event::OnDemandEventDispatcher, public virtual media::IMediaPlayer {
    RT_OBJECT
public:
    UiMediaDisplay();
    ~UiMediaDisplay() override;

    std::shared_ptr<tk::UIComponent> element() const override;
    void setElement(const std::shared_ptr<tk::UIComponent>& element) override { m_element = element; }
    std::shared_ptr<tk::UIComponent> container() const override;
    void setContainer(const std::shared_ptr<tk::UIComponent>& container) override;
    QString streamType() const override { return m_streamType; }
    void setStreamType(const QString& type) override { m_streamType = type; }
    QString mediaType() const override { return m_mediaType; }
    void setMediaType(const QString& type) override { m_mediaType = type; }
    rt::Value source() const override { return m_source; }
    void setSource(const rt::Value& source) override { m_source = source; }
    rt::Value metadata() const override { return m_metadata; }
    void setMetadata(const rt::Value& metadata) override { m_metadata = metadata; }
    QString state() const override { return m_state; }
    void setState(const QString& state) override { m_state = state; }
    double currentTime() const override { return m_currentTime; }
    void setCurrentTime(double seconds) override { m_currentTime = seconds; }
    double duration() const override { return m_duration; }
    void setDuration(double seconds) override { m_duration = seconds; }

    const UiVideoDisplayPtr& mediaPlayer() const;
    void setMediaPlayer(const UiVideoDisplayPtr& display);

    bool isSeekable() override;
    bool isPlaying() override;
    void seek(double seconds) override;
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null()) override;
    void pause() override;
    void stop() override;
    void show() override {}
    void hide() override {}
    void dispose();

private:
    void subscribe(const UiVideoDisplayPtr& display, bool on);
    void stateChanged(const rt::EventPtr& event);
    void currentTimeChanged(const rt::EventPtr& event);
    void durationChanged(const rt::EventPtr& event);
    void bytesLoadedChanged(const rt::EventPtr& event);

    QString m_streamType;
    QString m_mediaType;
    rt::Value m_source = rt::Value::null();
    rt::Value m_metadata = rt::Value::null();
    QString m_state;
    double m_currentTime = 0;
    double m_duration = 0;
    mutable UiVideoDisplayPtr m_display;
    mutable std::shared_ptr<tk::UIComponent> m_element;
    mutable std::weak_ptr<tk::UIComponent> m_container;
    mutable bool m_containerTaken = false;
};

using UiMediaDisplayPtr = std::shared_ptr<UiMediaDisplay>;

} // namespace os::ui::control::audio
