#pragma once

#include "qiv/vesk/core/view/HtmlView.h"

namespace tk {
class BusyIndicator;
class Group;
} // namespace tk
namespace os::ui::rpc {
class IService;
}
namespace os::zarn::comment {
class CommentListController;
}
namespace qiv::vesk::comment::view {
class CommentInput;
}
namespace qiv::vesk::usercenter::action {
class SaveReadOperationsAction;
}

namespace qiv::vesk::core::view {

class FontSettingView;

// The family of a content item's page (an article, a topic, an on-the-scene
// item): the item's server page with what the page cannot do itself.
//
// - Every activation registers the page's app functions "collect" and
//   "share" on the web view (again: a later registration replaces one).
//   They act only while the web view shows a page under the application
//   server's `hostName`; a page reached by a link, a cached or a temporary
//   page gets a warning and no effect.
// - collect: with nobody signed in, sign-in and nothing else; otherwise a
//   collect record (a UserOperation, operation "4") of `data` goes out by
//   `saveReadOperationsAction`, which runs one call at a time.
// - share: the share record (getShareContent) to the share sheet.
// - The comment bar's send function is saveBroadcast: a CommentVO of the
//   signed-in person (or the guest "游客"/"user") goes to the comment list
//   controller, on "veskCommentClientServiceRO".
// - educationClick opens the font-size panel; its choices call the page's
//   "smallFont", "theFont", "bigFont" or "oversizedFont".
// - The busy overlay shows while the comment bar uploads; a tap, an upload
//   end or a failed comment save hides it.
//
// Subclasses give the fields that differ (Kind) and override the steps that
// differ. The page owns its parts; the panel and the share sheet are held by
// the layers they open in, and their listeners hold the page weakly.
class DetailHtmlView : public HtmlView {
    RT_OBJECT
public:
    static inline const QString COLLECT = QStringLiteral("collect");
    static inline const QString SHARE = QStringLiteral("share");
    static inline const QString COLLECTED = QStringLiteral("收藏成功");
    static inline const QString REFRESH_COMMENTS = QStringLiteral("refreshcomments");
    static inline const QString COMMENT_SUCCESS = QStringLiteral("commentSuccess");
    static inline const QString COLLECT_HANDLER = QStringLiteral("collectHandler");
    static inline const QString COMMENT_DESTINATION = QStringLiteral("veskCommentClientServiceRO");
    static inline const QString GUEST_NAME = QStringLiteral("游客");
    static inline const QString GUEST_ID = QStringLiteral("user");
    static inline const QString GUEST_ICON = QStringLiteral("/vesk/user/defaultUserIcon.png");
    static inline const QString UNLOGIN_STATE = QStringLiteral("unloginState");
    static inline const QString LOGIN_STATE = QStringLiteral("loginState");

    ~DetailHtmlView() override;

    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    void setService(const std::shared_ptr<os::ui::rpc::IService>& service) { m_service = service; }
    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    const std::shared_ptr<comment::view::CommentInput>& commentInput() const { return m_commentInput; }
    const std::shared_ptr<tk::Group>& commentInputContainer() const { return m_commentInputContainer; }
    const std::shared_ptr<os::zarn::comment::CommentListController>& commentListController() const
    {
        return m_commentListController;
    }
    const std::shared_ptr<usercenter::action::SaveReadOperationsAction>& saveReadOperationsAction() const
    {
        return m_saveReadOperationsAction;
    }
    const std::shared_ptr<tk::Group>& busyIndicatorContainer() const { return m_busyIndicatorContainer; }
    const std::shared_ptr<tk::BusyIndicator>& busyIndicator() const { return m_busyIndicator; }

    void saveBroadcast(const QString& text, const rt::Value& attachments);
    void historcalRecord(const rt::Value& item, const QString& operation);
    rt::Value getShareContent() const;
    // {submitter, submitterName, submitterIcon} of the signed-in person ({} for nobody).
    rt::Value saveCommentHandler() const;
    void showBusy();
    void removeBusy();
    // The page's app functions (what the web page's "collect" and "share" do).
    virtual void collect();
    virtual void shareItem();
    void educationClick() override;

protected:
    // What differs between the pages, as data.
    struct Kind {
        QString readType;
        QString readName;
        QString collectIconField;
        QString shareImageField;
        QString sharePage;
        QString commentPath;
        QString commentContentType;
        bool collectTime = true;
        bool raisesCommentNum = true;
    };
    explicit DetailHtmlView(Kind kind);

    const Kind& kind() const { return m_kind; }
    // An item id as a query value of a page address ("7&x" gives "7%26x").
    static QString pageId(const QString& id);
    // Calls a page function (without arguments or callback) when there is a page.
    void callPage(const QString& function) const;
    void showWebView(bool visible) const;
    // Whether the page in the web view may use the app functions; logs a warning when not.
    bool pageMayCall(const QString& function) const;
    // The item's bitmap for the share record, null for none.
    virtual rt::Value shareBitmap() const;
    // The font panel opens in the page's cover layer unless a page opens it elsewhere.
    virtual void openFontPanel(const std::shared_ptr<FontSettingView>& panel);
    virtual void fontChosen(const QString& id);
    virtual void fontPanelClosed();
    virtual void collectAnswered(const rt::Value& reply);
    virtual void commentSaved();
    virtual void deactivated() {}
    // Runs before the base page's activation step: a page without `uri`
    // gets its item's server page.
    virtual void beforeActivation();
    // The item's own view-open audit: path {name: title}, context its id.
    void auditItem(const QString& type) const;
    // The item's server page: hostName + the share page + the id.
    QString itemPage() const;

private:
    void preActivateHandler(const rt::EventPtr& event);
    void activateHandler(const rt::EventPtr& event);
    void deactivateHandler(const rt::EventPtr& event);
    void uploadStateHandler(const rt::EventPtr& event);
    void busyClickHandler(const rt::EventPtr& event);
    void saveCommentResultHandler(const rt::EventPtr& event);
    void saveCommentFaultHandler(const rt::EventPtr& event);
    void collectResultHandler(const rt::EventPtr& event);
    void fontChoiceHandler(const rt::EventPtr& event);
    void fontCloseHandler(const rt::EventPtr& event);

    Kind m_kind;
    std::shared_ptr<os::ui::rpc::IService> m_service;
    QString m_path;
    std::shared_ptr<comment::view::CommentInput> m_commentInput;
    std::shared_ptr<tk::Group> m_commentInputContainer;
    std::shared_ptr<os::zarn::comment::CommentListController> m_commentListController;
    std::shared_ptr<usercenter::action::SaveReadOperationsAction> m_saveReadOperationsAction;
    std::shared_ptr<tk::Group> m_busyIndicatorContainer;
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
};

} // namespace qiv::vesk::core::view
