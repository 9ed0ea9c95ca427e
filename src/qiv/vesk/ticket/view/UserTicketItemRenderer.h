#pragma once

#include "qiv/vesk/ticket/view/TicketRowRenderer.h"

namespace os::ui::control {
class Button;
}

namespace qiv::vesk::ticket::view {

// A row of the give-away list ("退改赠"): the ticket row with the buttons
// `btnQuit` and `btnRevise`, which show and do nothing, and `btnGiveAway`,
// whose tap makes the owning list raise "btnGiveAwayClick" with the row's
// record. States "syBackGroundImg" (initial) and "sjBackGroundImg".
class UserTicketItemRenderer : public TicketRowRenderer {
    RT_OBJECT
public:
    static inline const QString BTN_GIVE_AWAY_CLICK = QStringLiteral("btnGiveAwayClick");

    UserTicketItemRenderer();
    ~UserTicketItemRenderer() override;

    const std::shared_ptr<os::ui::control::Button>& btnQuit() const { return m_btnQuit; }
    const std::shared_ptr<os::ui::control::Button>& btnRevise() const { return m_btnRevise; }
    const std::shared_ptr<os::ui::control::Button>& btnGiveAway() const { return m_btnGiveAway; }

private:
    void giveAwayHandler(const rt::EventPtr& event);

    std::shared_ptr<os::ui::control::Button> m_btnQuit;
    std::shared_ptr<os::ui::control::Button> m_btnRevise;
    std::shared_ptr<os::ui::control::Button> m_btnGiveAway;
};

} // namespace qiv::vesk::ticket::view
