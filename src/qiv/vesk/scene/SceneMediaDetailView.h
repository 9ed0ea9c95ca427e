#pragma once

#include "qiv/vesk/core/view/DetailHtmlView.h"
#include "rt/collections/IList.h"

namespace rt {
class DateFormatter;
}
namespace tk {
class HGroup;
class Label;
class Scroller;
class VGroup;
} // namespace tk
namespace os::ui::control {
class HtmlTextView;
class Image;
class LinkButton;
} // namespace os::ui::control
namespace qiv::vesk::components {
class CommentBar;
}
namespace qiv::vesk::comment::view {
class CommentList;
}
namespace qiv::vesk::core::view {
class ReportList;
class VideoButton;
} // namespace qiv::vesk::core::view
namespace qiv::vesk::topic {
class TopicDetailController;
}

namespace qiv::vesk::scene {

// The native page of a scene topic: its picture, title, source, publish
// time, body and voice clip drawn by the app (no web view), then the
// listener reports and the comments, a comment input at the foot, collect,
// share and font-size buttons in the bar and the busy overlay over it.
//
// Opening: give the page the topic record (at least `id` and `topicType`)
// as data and context, e.g. `viewManager()->open(page, "application", topic,
// topic)`; a column sets `service` to its own before the page is created.
// Once created, the page fetches the topic by "getTopic" on `service` (the
// answer becomes its data); a topic whose context `topicType` is "3" or "4"
// shows the tab bar on its reports ("getTopicReportList" on `topicService`
// with the context's id, 0, 0), any other only its comments. Signed in, the
// fetched topic gets a read record; a collect answered "1" shows "收藏成功"
// (read records show nothing). The tab bar, the replies and the comment
// input share the busy overlay and the empty prompt: the reply handled last
// decides both.
//
// The font choices set `size` and the body's height by the length of the
// topic's content (fontChoice), never below 0.
class SceneMediaDetailView : public core::view::DetailHtmlView {
    RT_OBJECT
public:
    static inline const QString TOPIC_DESTINATION = QStringLiteral("veskTopicClientServiceRO");
    static inline const QString REPORT_DESTINATION = QStringLiteral("reportClientServiceRO");
    static inline const QString GET_TOPIC_REPORT_LIST = QStringLiteral("getTopicReportList");
    static inline const QString SHARE_PAGE = QStringLiteral("/jsp/imageText.jsp?id=");
    static inline const QString EMPTY_PROMPT = QStringLiteral("暂无内容");
    static inline const QString REPORTS_TAB = QStringLiteral("听众报料");
    static inline const QString COMMENTS_TAB = QStringLiteral("评论");
    static constexpr int REPORTS = 0;
    static constexpr int COMMENTS = 1;

    SceneMediaDetailView();
    ~SceneMediaDetailView() override;

    struct FontChoice {
        double size;
        double height;
    };
    // The body's font size and height for a font item id and a content of
    // `characters` characters.
    static FontChoice fontChoice(const QString& id, qsizetype characters);

    const std::shared_ptr<os::ui::rpc::IService>& topicService() const { return m_topicService; }
    void setTopicService(const std::shared_ptr<os::ui::rpc::IService>& service) { m_topicService = service; }
    const rt::IListPtr& reportList() const { return m_reportList; }
    double size() const { return m_size; }

    const std::shared_ptr<os::ui::control::Image>& bigImg() const { return m_bigImg; }
    const std::shared_ptr<tk::Label>& contentTitleDisplay() const { return m_contentTitleDisplay; }
    const std::shared_ptr<tk::Label>& contentSourceDisplay() const { return m_contentSourceDisplay; }
    const std::shared_ptr<tk::Label>& contentPublishTimeDisplay() const { return m_contentPublishTimeDisplay; }
    const std::shared_ptr<os::ui::control::HtmlTextView>& htmlText() const { return m_htmlText; }
    const std::shared_ptr<core::view::VideoButton>& videoButton() const { return m_videoButton; }
    const std::shared_ptr<components::CommentBar>& commentBar() const { return m_commentBar; }
    const std::shared_ptr<core::view::ReportList>& reportsList() const { return m_reportsList; }
    const std::shared_ptr<comment::view::CommentList>& commentsList() const { return m_commentsList; }
    const std::shared_ptr<tk::Label>& emptyCommentPrompt() const { return m_emptyCommentPrompt; }
    const std::shared_ptr<os::ui::control::LinkButton>& collectionBtn() const { return m_collectionBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& shareBtn() const { return m_shareBtn; }
    const std::shared_ptr<os::ui::control::LinkButton>& fontBtn() const { return m_fontBtn; }
    const std::shared_ptr<tk::Scroller>& scroller() const { return m_scroller; }
    const std::shared_ptr<topic::TopicDetailController>& topicDetailController() const
    {
        return m_topicDetailController;
    }

    void doShare();
    void shareItem() override;
    // Asks for the topic's reports (the busy overlay shows until the reply).
    void getReports();

protected:
    void beforeActivation() override;
    void fontChosen(const QString& id) override;
    void collectAnswered(const rt::Value& reply) override;
    void commentSaved() override;
    rt::Value shareBitmap() const override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void readyHandler(const rt::EventPtr& event);
    void topicHandler(const rt::EventPtr& event);
    void reportsAnswered(const rt::Value& reply);
    void tabClickHandler(const rt::EventPtr& event);
    void commentsResultHandler(const rt::EventPtr& event);
    void commentsFaultHandler(const rt::EventPtr& event);
    void collectClickHandler(const rt::EventPtr& event);
    void shareClickHandler(const rt::EventPtr& event);
    void fontClickHandler(const rt::EventPtr& event);
    void contentPressHandler(const rt::EventPtr& event);
    void showTopic();
    void showTab(int index);
    void showPrompt(bool shown);

    std::shared_ptr<os::ui::rpc::IService> m_topicService;
    rt::IListPtr m_reportList;
    double m_size = 16;

    std::shared_ptr<os::ui::control::Image> m_bigImg;
    std::shared_ptr<tk::Label> m_contentTitleDisplay;
    std::shared_ptr<tk::Label> m_contentSourceDisplay;
    std::shared_ptr<tk::Label> m_contentPublishTimeDisplay;
    std::shared_ptr<rt::DateFormatter> m_df;
    std::shared_ptr<os::ui::control::HtmlTextView> m_htmlText;
    std::shared_ptr<tk::HGroup> m_voiceGroup;
    std::shared_ptr<core::view::VideoButton> m_videoButton;
    std::shared_ptr<components::CommentBar> m_commentBar;
    std::shared_ptr<core::view::ReportList> m_reportsList;
    std::shared_ptr<comment::view::CommentList> m_commentsList;
    std::shared_ptr<tk::Label> m_emptyCommentPrompt;
    std::shared_ptr<os::ui::control::LinkButton> m_collectionBtn;
    std::shared_ptr<os::ui::control::LinkButton> m_shareBtn;
    std::shared_ptr<os::ui::control::LinkButton> m_fontBtn;
    std::shared_ptr<tk::VGroup> m_contentGroup;
    std::shared_ptr<tk::Scroller> m_scroller;
    std::shared_ptr<topic::TopicDetailController> m_topicDetailController;
};

} // namespace qiv::vesk::scene
