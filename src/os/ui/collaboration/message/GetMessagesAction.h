#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::ui::collaboration::message {

// Loads the whole inbox: "getMessages" on a MessageService with the
// action's context ([{owner}, 0, 0]) as the arguments; the reply becomes the
// inbox (MessageController::setMessages) before the result is raised. On an
// inbox that already holds entries it only takes the inbox as its data: no
// call, neither result nor fault.
//
// Lifetime: as ServiceAction; its owner holds it.
class GetMessagesAction : public action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("getContactsIndex");
    static inline const QString OPERATION = QStringLiteral("getMessages");

    GetMessagesAction();

    rt::Value handle(const rt::EventPtr& event) override;

protected:
    void handleResult(const rt::EventPtr& event) override;
};

using GetMessagesActionPtr = std::shared_ptr<GetMessagesAction>;

} // namespace os::ui::collaboration::message
