#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// The single tickets of one screening, called with [`MOVIE_ID`, `OWNER`].
// Made with a service of its own on "ticketV3ClientServiceRO".
class GetUserTicketsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getUserTicketsAction");
    static inline const QString OPERATION = QStringLiteral("getUserTickets");

    GetUserTicketsAction();
};

} // namespace qiv::vesk::ticket::action
