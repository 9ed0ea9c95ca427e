#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// Hands a ticket to another number, called with [`ID`, `OWNER`,
// `MOVIE_ID` of the ticket, the recipient's mobile number]; any answer
// counts as done.
// Made with a service of its own on "ticketV3ClientServiceRO".
class GiveAwayAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("giveAwayAction");
    static inline const QString OPERATION = QStringLiteral("giveAway");

    GiveAwayAction();
};

} // namespace qiv::vesk::ticket::action
