#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// The holder's tickets grouped by screening, called with [`owner` of the
// signed-in user]; no list or an empty one: the user holds none.
// Made with a service of its own on "ticketV3ClientServiceRO".
class GetUserGroupedTicketsAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getUserGroupedTicketsAction");
    static inline const QString OPERATION = QStringLiteral("getUserGroupedTickets");

    GetUserGroupedTicketsAction();
};

} // namespace qiv::vesk::ticket::action
