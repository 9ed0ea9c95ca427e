/*
 * Enters the collaboration classes for chat, contacts, files and messages, with their views, in
 * the class registry. It also holds the class records of three remote services that add nothing to
 * rpc::Service for reflection. The registering function lists the classes first and then gives
 * three record classes a second name, the one the server uses.
 */
#include "os/ui/collaboration/CollaborationClasses.h"

#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/ChatInputController.h"
#include "os/ui/collaboration/chat/ChatService.h"
#include "os/ui/collaboration/chat/model/ChatRecorders.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/view/ChatInput.h"
#include "os/ui/collaboration/chat/view/ChatList.h"
#include "os/ui/collaboration/chat/view/ChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/ClientChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/DestinationChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/collaboration/chat/view/MessageChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/contacts/AddressBookModel.h"
#include "os/ui/collaboration/contacts/GetGroupAction.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/collaboration/contacts/PersonGroupService.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/collaboration/file/view/FileListItemRenderer.h"
#include "os/ui/collaboration/file/view/FileListView.h"
#include "os/ui/collaboration/file/vo/FileSelectionVO.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/GetMessagesAction.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/MessageService.h"
#include "os/ui/collaboration/message/ReceiveMessageAction.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "os/ui/collaboration/view/ImageContentDisplay.h"
#include "os/ui/collaboration/view/ImageContentDisplaySkin.h"
#include "os/ui/collaboration/view/ImageView.h"
#include "os/ui/collaboration/view/VideoContentDisplay.h"
#include "os/ui/collaboration/view/VideoDisplayView.h"
#include "os/ui/collaboration/view/VoiceDisplay.h"
#include "os/ui/collaboration/vo/BaseDaoModelVO.h"
#include "rt/core/Class.h"

namespace os::ui::collaboration {

namespace message {
// No property or method is listed, so reflection sees just what rpc::Service describes. The record
// stands inside the namespace of its class, which lets the macro take the short class name.
RT_DEFINE_CLASS(MessageService, "os.ui.collaboration.message::MessageService", b)
{
    b.base<rpc::Service>();
}
} // namespace message

namespace chat {
// Operations need no entry here: ChatController passes their names as text, such as "saveChat", to
// invoke().
RT_DEFINE_CLASS(ChatService, "os.ui.collaboration.chat::ChatService", b)
{
    b.base<rpc::Service>();
}
} // namespace chat

namespace contacts {
// Like the other two services, it records its base alone.
RT_DEFINE_CLASS(PersonGroupService, "os.ui.collaboration.contacts::PersonGroupService", b)
{
    b.base<rpc::Service>();
}
} // namespace contacts

// A new collaboration class that has to be found by name needs an entry in one of these lists; a
// record that the server sends by name needs an alias as well.
void registerCollaborationClasses()
{
    // Chat editing and input, with the views that belong to them.
    rt::registerClasses<chat::ChatEditManager, chat::ChatInputController, chat::view::ChatInput,
                        chat::view::SoundRecordingView, chat::view::MediaTileList, chat::view::ChatContentDisplay>();
    // The chat list and its item renderers, the general renderer before the special ones.
    rt::registerClasses<chat::view::ChatList, chat::view::ChatListItemRenderer, chat::view::ClientChatListItemRenderer,
                        chat::view::DestinationChatListItemRenderer, chat::view::MessageChatListItemRenderer>();
    rt::registerClasses<chat::vo::TbChatMessageVO, chat::model::ChatRecorders, message::vo::TbMessageVO,
                        message::MessageService, message::MessageController, message::GetMessagesAction,
                        message::ReceiveMessageAction, vo::BaseDaoModelVO, contacts::vo::SocialGroupVO,
                        file::vo::UploadFileVO, contacts::PersonGroupService, contacts::GetGroupAction,
                        contacts::AddressBookModel, contacts::GroupModel, chat::ChatService, chat::ChatController,
                        view::ImageContentDisplay, view::ImageContentDisplaySkin, view::ImageView, view::VoiceDisplay,
                        view::VideoContentDisplay, view::VideoDisplayView, file::vo::FileSelectionVO,
                        file::view::FileListItemRenderer, file::view::FileListView>();
    // The server names the records by their full class names.
    rt::ClassRegistry& registry = rt::ClassRegistry::instance();
    // The alias has a dot before the class name, where the class records above use "::".
    // ChatController skips reply items that are not TbChatMessageVO objects, so a name that no
    // longer matched would show up as missing messages and not as an error.
    registry.registerClassAlias(QStringLiteral("os.ui.collaboration.chat.vo.TbChatMessageVO"),
                                chat::vo::TbChatMessageVO::staticClass());
    registry.registerClassAlias(QStringLiteral("os.ui.collaboration.message.vo.TbMessageVO"),
                                message::vo::TbMessageVO::staticClass());
    // Each alias is tied to the class's own static record, so both names lead to one class.
    registry.registerClassAlias(QStringLiteral("os.ui.collaboration.contacts.vo.SocialGroupVO"),
                                contacts::vo::SocialGroupVO::staticClass());
}

} // namespace os::ui::collaboration
