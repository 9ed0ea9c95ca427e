#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::ticket::action {

// The community posts of one screening, called with [`MOVIE_ID`].
// Made with a service of its own on "ticketV3ClientServiceRO".
class GetChatListAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getChatListAction");
    static inline const QString OPERATION = QStringLiteral("getChatList");

    GetChatListAction();
};

} // namespace qiv::vesk::ticket::action
