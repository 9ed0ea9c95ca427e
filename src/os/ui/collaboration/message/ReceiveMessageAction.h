#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::ui::collaboration::message {

// Marks an inbox entry read on the server: "receiveMessage" on a
// MessageService with the entry id the context holds. Its reply is not read.
//
// Lifetime: as ServiceAction; its owner holds it.
class ReceiveMessageAction : public action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("receiveMessageAction");
    static inline const QString OPERATION = QStringLiteral("receiveMessage");

    ReceiveMessageAction();
};

using ReceiveMessageActionPtr = std::shared_ptr<ReceiveMessageAction>;

} // namespace os::ui::collaboration::message
