#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace rt {
class ArrayCollection;
}
namespace tk {
class BusyIndicator;
class Group;
class Label;
class VGroup;
} // namespace tk
namespace os::ui::control {
class LinkButton;
}
namespace os::ui::control::audio::view {
class AudioPlayerDisplay;
}
namespace os::ui::rpc {
class IService;
}
namespace qiv::vesk::components {
class CommentBar;
class InformationIcon;
} // namespace qiv::vesk::components
namespace qiv::vesk::comment::view {
class CommentInput;
class CommentList;
}
namespace qiv::vesk::core::view {
class ReportList;
}
namespace qiv::vesk::live::controller {
class LiveController;
}

namespace qiv::vesk::live {

class LiveCommentController;
class getReportListAction;
class getTopicsByProgramIdAction;

// The live room ("正直播") of one programme (data: a schedule record;
// context {type: "today"} from the schedule): it plays the programme on
// the app's player bar, shows the topic covered now and the listeners'
// reports as they come (two monitors, every 3000 ms), lists and takes
// comments, and shares the programme's page.
//
// Activation: sign-in state, then the audio start (nothing while the bar
// plays or is paused; a programme on air plays its stream, `palyUrl` on
// iOS and `moveUrl` elsewhere, on the media manager's streaming player on
// Android or its current player elsewhere; one over plays its recording
// through the home screen's video display, asked by "getNewMoveUrl"
// {fm, date "YYYYMMDD", hours}; "节目未开始" when it has none, "播放失败,请重试"
// when no address comes), the reports request, the topic monitor and the
// "正直播" audit. What plays is reported to the app controller's global
// audio state. Deactivation stops both monitors; the sound goes on. The
// back button, the device's back key and sharing stop the bar.
//
// Reports: the first answer fills the list and starts the report monitor;
// every report of a monitor answer newer (`commentTime`) than the top one
// goes on top, newest first, and an id already shown is skipped.
//
// Lifetime: kept while hidden (destruction policy "never"); it owns its
// parts, monitors, actions and comment controller.
class LiveRoomView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("正直播");
    static inline const QString UNLOGIN_STATE = QStringLiteral("unloginState");
    static inline const QString LOGIN_STATE = QStringLiteral("loginState");
    static inline const QString NOT_STARTED = QStringLiteral("节目未开始");
    static inline const QString PLAY_FAILED = QStringLiteral("播放失败,请重试");
    static inline const QString PROGRAM_DESTINATION = QStringLiteral("veskProgramClientServiceRO");
    static inline const QString COMMENT_DESTINATION = QStringLiteral("veskCommentClientServiceRO");
    static inline const QString GET_NEW_MOVE_URL = QStringLiteral("getNewMoveUrl");
    static inline const QString TODAY = QStringLiteral("today");
    static inline const QString AUDIT_TYPE = QStringLiteral("正直播");
    static inline const QString SHARE_PAGE = QStringLiteral("/jsp/ContentHtml.jsp");
    static inline const QString COMMENT_TYPE = QStringLiteral("program");
    // Settings: the station code sent as `fm`, the caption heading the share text.
    static inline const QString STATION_CODE = QStringLiteral("stationCode");
    static inline const QString STATION_CAPTION = QStringLiteral("stationCaption");
    static inline const QString DEFAULT_STATION_CAPTION = QStringLiteral("Corvane");

    LiveRoomView();
    ~LiveRoomView() override;

    const QString& path() const { return m_path; }
    const rt::Value& currentTopic() const { return m_currentTopic; }
    const std::shared_ptr<rt::ArrayCollection>& reportList() const { return m_reportList; }
    const std::shared_ptr<os::ui::rpc::IService>& playService() const { return m_playService; }

    const std::shared_ptr<os::ui::control::audio::view::AudioPlayerDisplay>& audioPlayerDisplay() const
    {
        return m_audioPlayerDisplay;
    }
    const std::shared_ptr<components::InformationIcon>& biProgram() const { return m_biProgram; }
    const std::shared_ptr<tk::Label>& txtProgramName() const { return m_txtProgramName; }
    const std::shared_ptr<tk::Label>& txtDuration() const { return m_txtDuration; }
    const std::shared_ptr<tk::VGroup>& topicContainer() const { return m_topicContainer; }
    const std::shared_ptr<tk::Label>& lblTopic() const { return m_lblTopic; }
    const std::shared_ptr<components::CommentBar>& commentBar() const { return m_commentBar; }
    const std::shared_ptr<core::view::ReportList>& reportsList() const { return m_reportsList; }
    const std::shared_ptr<comment::view::CommentList>& commentsList() const { return m_commentsList; }
    const std::shared_ptr<comment::view::CommentInput>& commentInput() const { return m_commentInput; }
    const std::shared_ptr<tk::Group>& commentInputContainer() const { return m_commentInputContainer; }
    const std::shared_ptr<tk::Group>& loginBtn() const { return m_loginBtn; }
    const std::shared_ptr<tk::Group>& busyIndicatorContainer() const { return m_busyIndicatorContainer; }
    const std::shared_ptr<os::ui::control::LinkButton>& shareBtn() const { return m_shareBtn; }
    const std::shared_ptr<tk::Label>& emptyCommentPrompt() const { return m_emptyCommentPrompt; }
    const std::shared_ptr<controller::LiveController>& topicMonitor() const { return m_topicMonitor; }
    const std::shared_ptr<controller::LiveController>& reportMonitor() const { return m_reportMonitor; }
    const std::shared_ptr<getReportListAction>& reportListAction() const { return m_getReportListAction; }
    const std::shared_ptr<LiveCommentController>& commentListController() const { return m_commentListController; }

    // The skin's cover layer, where the share sheet opens.
    std::shared_ptr<tk::Group> coverGroup() const;

    void share();
    void showBusy();
    void removeBusy();
    // The comment bar's send function.
    void saveComment(const QString& text, const rt::Value& attachments);

    // The share page of a programme: hostName + SHARE_PAGE, its id and its
    // date ("YYYY-MM-DD") as query values.
    static QString sharePage(const QString& hostName, const QString& id, const QString& date);
    // "YYYY-MM-DD..." as "YYYYMMDD"; empty when the text does not start so.
    static QString compactDate(const QString& description);

protected:
    void closeView() override;

private:
    void activateHandler(const rt::EventPtr& event);
    void deactivateHandler(const rt::EventPtr& event);
    void audioStart();
    void livePlay();
    void backPlay();
    void moveUrlHandler(const rt::EventPtr& event);
    void playing(const QString& address);
    void playerStateHandler(const rt::EventPtr& event);
    void keyUpHandler(const rt::EventPtr& event);
    void reportsResultHandler(const rt::EventPtr& event);
    void reportMonitorHandler(const rt::EventPtr& event);
    void topicMonitorHandler(const rt::EventPtr& event);
    void commentBarClickHandler(const rt::EventPtr& event);
    void commentsAnsweredHandler(const rt::EventPtr& event);
    void commentSavedHandler(const rt::EventPtr& event);
    void uploadStateHandler(const rt::EventPtr& event);
    void contentClickHandler(const rt::EventPtr& event);
    void busyClickHandler(const rt::EventPtr& event);
    void loginClickHandler(const rt::EventPtr& event);
    void shareClickHandler(const rt::EventPtr& event);
    void showTab(int index);
    QString field(const QString& key) const;

    QString m_path = QStringLiteral("/live");
    rt::Value m_currentTopic = rt::Value::null();
    std::shared_ptr<rt::ArrayCollection> m_reportList;
    std::shared_ptr<os::ui::rpc::IService> m_playService;

    std::shared_ptr<os::ui::control::audio::view::AudioPlayerDisplay> m_audioPlayerDisplay;
    std::shared_ptr<components::InformationIcon> m_biProgram;
    std::shared_ptr<tk::Label> m_txtProgramName;
    std::shared_ptr<tk::Label> m_txtDuration;
    std::shared_ptr<tk::VGroup> m_topicContainer;
    std::shared_ptr<tk::Label> m_lblTopic;
    std::shared_ptr<components::CommentBar> m_commentBar;
    std::shared_ptr<core::view::ReportList> m_reportsList;
    std::shared_ptr<comment::view::CommentList> m_commentsList;
    std::shared_ptr<comment::view::CommentInput> m_commentInput;
    std::shared_ptr<tk::Group> m_commentInputContainer;
    std::shared_ptr<tk::Group> m_loginBtn;
    std::shared_ptr<tk::Group> m_busyIndicatorContainer;
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
    std::shared_ptr<os::ui::control::LinkButton> m_shareBtn;
    std::shared_ptr<tk::Label> m_emptyCommentPrompt;
    std::shared_ptr<controller::LiveController> m_topicMonitor;
    std::shared_ptr<controller::LiveController> m_reportMonitor;
    std::shared_ptr<getReportListAction> m_getReportListAction;
    std::shared_ptr<LiveCommentController> m_commentListController;
    bool m_followsBar = false;
    bool m_listensToKeys = false;
};

} // namespace qiv::vesk::live
