/*
 * Registers the two edit mode switches with the runtime's class system and raises one event for
 * each; as the current mode is not recorded, a listener added after openEditMode() is not told of
 * it.
 */
#include "os/ui/collaboration/chat/ChatEditManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration::chat {

RT_DEFINE_CLASS(ChatEditManager, "os.ui.collaboration.chat::ChatEditManager", b)
{
    b.base<rt::EventDispatcher>()
        .method("openEditMode", &ChatEditManager::openEditMode)
        .method("closeEditMode", &ChatEditManager::closeEditMode);
}

ChatEditManager::ChatEditManager() = default;
ChatEditManager::~ChatEditManager() = default;

void ChatEditManager::openEditMode()
{
    dispatchEvent(rt::make<kernel::event::ActionEvent>(OPEN_EDIT_MODE));
}

void ChatEditManager::closeEditMode()
{
    dispatchEvent(rt::make<kernel::event::ActionEvent>(CLOSE_EDIT_MODE));
}

} // namespace os::ui::collaboration::chat
