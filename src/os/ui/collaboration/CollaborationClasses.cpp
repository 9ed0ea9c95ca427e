#include "os/ui/collaboration/CollaborationClasses.h"

#include "os/ui/collaboration/chat/model/ChatRecorders.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration {

void registerCollaborationClasses()
{
    rt::registerClasses<chat::vo::TbChatMessageVO, chat::model::ChatRecorders, message::vo::TbMessageVO>();
    // The server names the records by their full class names.
    rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    registry.registerClassAlias(QStringLiteral("os.ui.collaboration.chat.vo.TbChatMessageVO"),
                                chat::vo::TbChatMessageVO::staticClass());
    registry.registerClassAlias(QStringLiteral("os.ui.collaboration.message.vo.TbMessageVO"),
                                message::vo::TbMessageVO::staticClass());
}

} // namespace os::ui::collaboration
