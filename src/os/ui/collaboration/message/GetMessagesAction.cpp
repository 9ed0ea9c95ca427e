#include "os/ui/collaboration/message/GetMessagesAction.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/MessageService.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::message {

RT_DEFINE_CLASS(GetMessagesAction, "os.ui.collaboration.message::GetMessagesAction", b)
{
    b.base<action::ServiceAction>();
}

GetMessagesAction::GetMessagesAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<MessageService>()));
    setOperation(OPERATION);
}

rt::Value GetMessagesAction::handle(const rt::EventPtr& event)
{
    const auto inbox = MessageController::getInstance();
    if (inbox->messages().isEmpty())
        return ServiceAction::handle(event);
    setData(inbox->messagesValue());
    return toValue();
}

void GetMessagesAction::handleResult(const rt::EventPtr& event)
{
    // The inbox is loaded before anyone hears the result.
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    MessageController::getInstance()->setMessagesValue(answer ? answer->result() : rt::Value::null());
    ServiceAction::handleResult(event);
}

} // namespace os::ui::collaboration::message
