#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace tk {
class Label;
}
namespace os::ui::control {
class TileList;
}
namespace qiv::vesk::ticket::action {
class GetUserTicketsAction;
}

namespace qiv::vesk::ticket::view {

// The plain list ("我的电子票") of the single tickets held for one screening
// (data: the ticket record), asked by "getUserTickets" with [`MOVIE_ID`,
// `OWNER`] on creation complete; one UserTicketListItemRenderer per ticket.
// Raises "userTicketListCloseView" with the ticket record before closing.
class UserTicketList : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString LABEL = QStringLiteral("我的电子票");
    static inline const QString CLOSE_VIEW_EVENT = QStringLiteral("userTicketListCloseView");

    UserTicketList();
    ~UserTicketList() override;

    const std::shared_ptr<action::GetUserTicketsAction>& getUserTicketsAction() const { return m_getUserTicketsAction; }
    const std::shared_ptr<os::ui::control::TileList>& list() const { return m_list; }

protected:
    void closeView() override;
    void view1_creationCompleteHandler(const rt::EventPtr& event) override;

private:
    void ticketsHandler(const rt::EventPtr& event);

    std::shared_ptr<action::GetUserTicketsAction> m_getUserTicketsAction;
    std::shared_ptr<os::ui::control::TileList> m_list;
    std::shared_ptr<tk::Label> m_actionLabel;
};

} // namespace qiv::vesk::ticket::view
