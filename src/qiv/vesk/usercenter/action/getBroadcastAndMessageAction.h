#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Lists the signed-in user's own listener reports: "getBroadcastAndMessage"
// on a Service of "broadcastClientServiceRO" with [{personId}, null, 0, 0]
// (the whole list); the reply, in the order to show, is the action's data.
class getBroadcastAndMessageAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getBroadcastAndMessageAction");
    static inline const QString DESTINATION = QStringLiteral("broadcastClientServiceRO");
    static inline const QString OPERATION = QStringLiteral("getBroadcastAndMessage");

    getBroadcastAndMessageAction();
};

} // namespace qiv::vesk::usercenter::action
