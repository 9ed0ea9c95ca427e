#pragma once

#include "os/ui/action/ServiceAction.h"

namespace qiv::vesk::usercenter::action {

// Asks the server to text a mobile number: "smsMessage" on a new
// SmsClientService with [number]; the reply ({resCode, resMessage}) is the
// action's data. One call runs at a time.
class SmsMessageAction : public os::ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("smsMessageAction");
    static inline const QString OPERATION = QStringLiteral("smsMessage");

    SmsMessageAction();
};

using SmsMessageActionPtr = std::shared_ptr<SmsMessageAction>;

} // namespace qiv::vesk::usercenter::action
