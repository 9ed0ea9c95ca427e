/*
 * Sets up an action that carries its own new MessageService and a fixed operation name; everything
 * after construction, the call included, is left to ServiceAction.
 */
#include "os/ui/collaboration/message/ReceiveMessageAction.h"

#include "os/ui/collaboration/message/MessageService.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::message {

RT_DEFINE_CLASS(ReceiveMessageAction, "os.ui.collaboration.message::ReceiveMessageAction", b)
{
    b.base<action::ServiceAction>();
}

ReceiveMessageAction::ReceiveMessageAction() : ServiceAction(NAME)
{
    setService(rt::toValue(rt::make<MessageService>()));
    setOperation(OPERATION);
}

} // namespace os::ui::collaboration::message
