#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Group;
class Label;
} // namespace tk
namespace os::ui::control {
class TileList;
}
namespace os::ui::rpc {
class IService;
}
namespace qiv::vesk::ticket::action {
class GetUserTicketsAction;
}

namespace qiv::vesk::ticket::view {

// The single tickets of one screening (data: the ticket record) with the
// row class its opener gives as `listItemRenderer`: give-away rows
// ("退改赠") or reminder rows ("提醒"); label and title are the opener's.
//
// "btnGiveAwayClick" opens a GroupView over the list (the cover group) for
// that ticket; its "giveAwayResult" reloads the list with [`MOVIE_ID`,
// `OWNER`] of the ticket given. "btnRemindClick" sends
// "setUserTicketNotify" [`ID`, `NOTIFY`]; a fault puts the ticket's old
// `NOTIFY` back, redraws its row and shows "服务暂不可用，请重试".
// Raises "userTicketListCloseView" with the ticket record before closing.
class UserTicketListView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString DESTINATION = QStringLiteral("ticketV3ClientServiceRO");
    static inline const QString SET_USER_TICKET_NOTIFY = QStringLiteral("setUserTicketNotify");
    static inline const QString UNAVAILABLE = QStringLiteral("服务暂不可用，请重试");
    static inline const QString GIVE_AWAY_LABEL = QStringLiteral("退改赠");
    static inline const QString REMIND_LABEL = QStringLiteral("提醒");

    UserTicketListView();
    ~UserTicketListView() override;

    const rt::Value& listItemRenderer() const { return m_listItemRenderer; }
    void setListItemRenderer(const rt::Value& factory);
    const std::shared_ptr<action::GetUserTicketsAction>& getUserTicketsAction() const { return m_getUserTicketsAction; }
    const std::shared_ptr<os::ui::rpc::IService>& service() const { return m_service; }
    const std::shared_ptr<os::ui::control::TileList>& list() const { return m_list; }
    std::shared_ptr<tk::Group> coverGroup() const;

protected:
    void closeView() override;
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void listCreatedHandler(const rt::EventPtr& event);
    void ticketsHandler(const rt::EventPtr& event);
    void giveAwayClickHandler(const rt::EventPtr& event);
    void giveAwayResultHandler(const rt::EventPtr& event);
    void remindClickHandler(const rt::EventPtr& event);
    void load(const rt::Value& record);

    rt::Value m_listItemRenderer = rt::Value::null();
    std::shared_ptr<action::GetUserTicketsAction> m_getUserTicketsAction;
    std::shared_ptr<os::ui::rpc::IService> m_service;
    std::shared_ptr<os::ui::control::TileList> m_list;
    std::shared_ptr<tk::Label> m_actionLabel;
};

} // namespace qiv::vesk::ticket::view
