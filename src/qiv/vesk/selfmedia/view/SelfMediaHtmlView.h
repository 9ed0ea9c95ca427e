#pragma once

#include "os/ui/rpc/IService.h"
#include "qiv/vesk/core/view/DetailHtmlView.h"

namespace tk {
class List;
}
namespace os::ui::control {
class Button;
class CalloutButton;
} // namespace os::ui::control
namespace qiv::vesk::selfmedia::aciton {
class GetRodTicketListAction;
class SaveRodTicketUserAction;
} // namespace qiv::vesk::selfmedia::aciton

namespace qiv::vesk::selfmedia::view {

// A post of the chat channel: its server page ("/jsp/selfMedia.html?id=" on
// `hostName`, the id percent-encoded) over a foot bar of the comments
// button, the business callout (`businessList`) and the circles callout
// (`socialGroupList`).
//
// Every activation, after the base's audit ("专题" for a special topic,
// else "zuv") and page: a read record (operation "5", readType "4", readName
// "zuv", the guest as "游客") by its own action; for a signed-in person
// "getPersonGroup", whose non-null answer plus the entry {id "other",
// label "其他"} becomes `array`; "getRodTicketList" with the post's id,
// whose non-empty answer becomes `rodTickets`; then the page functions
// "collect", "share" and "tocommentpage" (under the application server only).
//
// collect: a guest signs in; otherwise, unless `userCollection`, a collect
// record goes by the collect's own action, one at a time. The business list
// holds the "business" entry of the channel's foot menu, then the offers;
// an offer's tap claims it ("saveRodTicketUser" [post id, offer id]) and the
// reply's `resMessage` is told. Outside addresses open only as web
// addresses. The comments page and the circle screens are opened by class
// name, so the page runs before they are registered (nothing opens then).
class SelfMediaHtmlView : public core::view::DetailHtmlView {
    RT_OBJECT
public:
    static inline const QString TO_COMMENT_PAGE = QStringLiteral("tocommentpage");
    static inline const QString NO_WELFARE = QStringLiteral("该版主没有提供福利活动");
    static inline const QString NETWORK_FAILED = QStringLiteral("网络连接失败，请重试!");
    static inline const QString GROUP_DESTINATION = QStringLiteral("socialGroupClientServiceRO");
    static inline const QString GET_PERSON_GROUP = QStringLiteral("getPersonGroup");
    static inline const QString OTHER = QStringLiteral("other");
    static inline const QString OTHER_LABEL = QStringLiteral("其他");
    static inline const QString BUSINESS = QStringLiteral("business");
    static inline const QString CHAT_ROOM_VIEW = QStringLiteral("qiv.vesk.selfmedia.view.ChatRoomView");
    static inline const QString PRIVACY_CIRCLE_HOME_VIEW =
        QStringLiteral("qiv.vesk.selfmedia.view.PrivacyCircleHomeView");
    static inline const QString SOCIAL_CHAT_MESSAGE_VIEW =
        QStringLiteral("qiv.vesk.selfmedia.view.SocialChatMessageView");

    SelfMediaHtmlView();
    ~SelfMediaHtmlView() override;

    // Opens the page of `post` (data and context) into "application".
    static void openPost(const rt::Value& post, const os::ui::rpc::IServicePtr& service = nullptr);

    bool userCollection() const { return m_userCollection; }
    void setUserCollection(bool value) { m_userCollection = value; }
    const std::shared_ptr<os::ui::control::Button>& btnComment() const { return m_btnComment; }
    const std::shared_ptr<os::ui::control::CalloutButton>& business() const { return m_business; }
    const std::shared_ptr<tk::List>& businessList() const { return m_businessList; }
    const std::shared_ptr<os::ui::control::CalloutButton>& calloutBtn() const { return m_calloutBtn; }
    const std::shared_ptr<tk::List>& socialGroupList() const { return m_socialGroupList; }
    const rt::Value& array() const { return m_array; }
    const rt::Value& rodTickets() const { return m_rodTickets; }
    const std::shared_ptr<aciton::GetRodTicketListAction>& getRodTicketListAction() const
    {
        return m_getRodTicketListAction;
    }
    const std::shared_ptr<aciton::SaveRodTicketUserAction>& saveRodTicketUserAction() const
    {
        return m_saveRodTicketUserAction;
    }
    const std::shared_ptr<usercenter::action::SaveReadOperationsAction>& readOperationsAction() const
    {
        return m_readAction;
    }
    const os::ui::rpc::IServicePtr& groupService() const { return m_groupService; }

    void collect() override;
    // The comments page of the post (the comments button, "tocommentpage").
    virtual void openComments();
    // A tapped entry of the business list.
    void businessEntryTapped(const rt::Value& entry);
    // A tapped entry of the circles list.
    virtual void circleTapped(const rt::Value& entry);
    // Claims an offer of the post.
    void claimOffer(const rt::Value& offer);

protected:
    void setAudit(const rt::Value& type) override;
    void collectAnswered(const rt::Value& reply) override;
    void fontPanelClosed() override;
    void deactivated() override;

private:
    void activateHandler(const rt::EventPtr& event);
    void personGroupHandler(const rt::EventPtr& event);
    void rodTicketsHandler(const rt::EventPtr& event);
    void claimResultHandler(const rt::EventPtr& event);
    void claimFaultHandler(const rt::EventPtr& event);
    void commentClickHandler(const rt::EventPtr& event);
    void businessClickHandler(const rt::EventPtr& event);
    void businessListHandler(const rt::EventPtr& event);
    void circleListHandler(const rt::EventPtr& event);
    void showBusinessEntries();

    bool m_userCollection = false;
    std::shared_ptr<os::ui::control::Button> m_btnComment;
    std::shared_ptr<os::ui::control::CalloutButton> m_business;
    std::shared_ptr<tk::List> m_businessList;
    std::shared_ptr<os::ui::control::CalloutButton> m_calloutBtn;
    std::shared_ptr<tk::List> m_socialGroupList;
    rt::Value m_array = rt::Value::null();
    rt::Value m_rodTickets = rt::Value::null();
    std::shared_ptr<aciton::GetRodTicketListAction> m_getRodTicketListAction;
    std::shared_ptr<aciton::SaveRodTicketUserAction> m_saveRodTicketUserAction;
    std::shared_ptr<usercenter::action::SaveReadOperationsAction> m_readAction;
    os::ui::rpc::IServicePtr m_groupService;
};

} // namespace qiv::vesk::selfmedia::view
