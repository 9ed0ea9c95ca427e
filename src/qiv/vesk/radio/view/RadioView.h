#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
}
namespace os::ui::rpc {
class IService;
}
namespace os::ui::control::audio::view {
class AudioPlayerDisplay;
}

namespace qiv::vesk::radio::view {

class RadioChannelControl;

// The radio screen ("电台", full size, over the full-screen background): the
// channel carousel (`radioChannelControl`), the programme on air on the
// current channel (`programPlayTimeDisplay`, `programLabelDisplay`,
// `programNoDisplay`) and the player bar (`audioPlayerDisplay`) playing that
// channel live.
//
// Once created it asks "veskProgramClientServiceRO" for "getChannels"; the
// list goes to the carousel, the labels show the record the carousel will
// select (the second, the only one of one; "暂无" and "暂无节目" for none),
// and the carousel's first selection starts the stream. A failed call
// toasts "获取电台列表失败" and plays nothing.
//
// A new current channel shows its programme ("暂无" for no time span, "暂无
// 节目" for no name) and playLive() plays it: `playUrl` on iOS, `moveUrl`
// elsewhere, through the media manager's current player, with the app-wide
// audio state of VeskApplicationController set to the channel. Every state
// of the bar sets the app's `playing` (true for "playing" only) and its
// `currentPlayerMeta` to {label: the current channel's `programName`}.
//
// Closing (the back button) stops the bar. While the screen is open, the
// application leaving the foreground stops the bar too, except on iOS; the
// screen stops listening for that once closed. The screen owns its parts
// and its service; the lifecycle notifier holds its listener weakly.
class RadioView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("电台");
    static inline const QString SERVICE_DESTINATION = QStringLiteral("veskProgramClientServiceRO");
    static inline const QString GET_CHANNELS = QStringLiteral("getChannels");
    static inline const QString CHANNELS_FAILED = QStringLiteral("获取电台列表失败");
    static inline const QString NO_TIME = QStringLiteral("暂无");
    static inline const QString NO_PROGRAMME = QStringLiteral("暂无节目");
    static inline const QString BACKGROUND = QStringLiteral(":/qiv/vesk/images/radio_background.png");

    RadioView();
    ~RadioView() override;

    const std::shared_ptr<RadioChannelControl>& radioChannelControl() const { return m_radioChannelControl; }
    const std::shared_ptr<tk::Label>& programPlayTimeDisplay() const { return m_programPlayTimeDisplay; }
    const std::shared_ptr<tk::Label>& programLabelDisplay() const { return m_programLabelDisplay; }
    const std::shared_ptr<tk::Label>& programNoDisplay() const { return m_programNoDisplay; }
    const std::shared_ptr<os::ui::control::audio::view::AudioPlayerDisplay>& audioPlayerDisplay() const
    {
        return m_audioPlayerDisplay;
    }
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }

    void playLive(const rt::Value& channel);
    void closeView() override;

protected:
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void channelsHandler(const rt::EventPtr& event);
    void channelsFaultHandler(const rt::EventPtr& event);
    void currentChannelChangeHandler(const rt::EventPtr& event);
    void playerStateHandler(const rt::EventPtr& event);
    void deactivateHandler(const rt::EventPtr& event);
    void showProgramme(const rt::Value& channel, bool withFallbacks);
    void listenForDeactivation(bool listen);

    std::shared_ptr<os::ui::rpc::IService> m_service;
    std::shared_ptr<RadioChannelControl> m_radioChannelControl;
    std::shared_ptr<tk::Label> m_programPlayTimeDisplay;
    std::shared_ptr<tk::Label> m_programLabelDisplay;
    std::shared_ptr<tk::Label> m_programNoDisplay;
    std::shared_ptr<os::ui::control::audio::view::AudioPlayerDisplay> m_audioPlayerDisplay;
};

} // namespace qiv::vesk::radio::view
