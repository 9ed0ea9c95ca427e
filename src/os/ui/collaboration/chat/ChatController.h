#pragma once

#include "os/ui/collaboration/chat/model/ChatRecorders.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "os/ui/mvc/controller/Controller.h"
#include "rt/collections/ArrayCollection.h"

#include <functional>

namespace os::kernel::event {
class CommandEvent;
}

namespace os::ui::collaboration::file::vo {
class UploadFileVO;
}

namespace os::ui::collaboration::chat {

class ChatService;

// The logic of one conversation screen. getChats() asks "chatServiceRO" for
// the whole history of the conversation once, stores it in the history
// store (ChatModel) and shows it five messages at a time, oldest first, in
// `chats`; fetch() puts the next older page in front. prepareSend() makes
// the pending message of an input bar item, send() has the server confirm
// it, removeMessages() takes messages out here, in the store, in the inbox
// and on the server.
//
// Events (ActionEvents): "getChatsResult" or "locationChats" (a message was
// to be located) after the first page, "fetchResult" after later ones,
// "chatAdd" with a message prepared or fetched, "getChatsFault" with the
// fault's data, "sent" and "sentFault".
//
// Lifetime: the conversation screen owns it; a call under way holds itself
// and reaches the controller weakly, so a reply after the screen is gone
// changes nothing.
class ChatController : public mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString CHAT_STORAGE_DIRECTORY = QStringLiteral("/chat");
    static inline const QString GET_CHATS_RESULT = QStringLiteral("getChatsResult");
    static inline const QString LOCATION_CHATS = QStringLiteral("locationChats");
    static inline const QString FETCH_RESULT = QStringLiteral("fetchResult");
    static inline const QString CHAT_ADD = QStringLiteral("chatAdd");
    static inline const QString GET_CHATS_FAULT = QStringLiteral("getChatsFault");
    static inline const QString SENT = QStringLiteral("sent");
    static inline const QString SENT_FAULT = QStringLiteral("sentFault");
    static inline const QString PERSONAL_CHAT = QStringLiteral("personalChat");
    static inline const QString GROUP_CHAT = QStringLiteral("groupChat");
    static inline const QString SENDING = QStringLiteral("正在发送...");
    static inline const QString FORWARD_FAILED = QStringLiteral("转发失败");
    // The conversation screens a forward opens, by class name.
    static inline const QString CHAT_VIEW = QStringLiteral("os.mobile.collaboration.chat.view::ChatView");
    static inline const QString GROUP_CHAT_VIEW = QStringLiteral("os.mobile.collaboration.chat.view::GroupChatView");
    static constexpr int PAGE_SIZE = 5;

    // Bubble menus: fresh arrays of {label, value}.
    static rt::ArrayPtr TEXT_MENU_ITEMS();
    static rt::ArrayPtr MEDIA_MENU_ITEMS();
    static rt::ArrayPtr DEFAULT_MENU_ITEMS();

    using SentCallback = std::function<void(const vo::TbChatMessageVOPtr&, const message::vo::TbMessageVOPtr&)>;
    using FaultCallback = std::function<void(const rt::Value& fault)>;
    using SentAllCallback = std::function<void(const rt::Value& destination, const QList<vo::TbChatMessageVOPtr>&)>;
    using FaultAllCallback = std::function<void(const QList<vo::TbChatMessageVOPtr>&, const rt::Value& fault)>;

    explicit ChatController(const rt::Value& view = rt::Value::null(), const rt::Value& model = rt::Value::null());
    ~ChatController() override;

    const model::ChatRecordersPtr& userChatRecorders() const { return m_userChatRecorders; }
    void setUserChatRecorders(const model::ChatRecordersPtr& value);
    // Null before the first getChats.
    const rt::ArrayCollectionPtr& chats() const { return m_chats; }
    void setChats(const rt::ArrayCollectionPtr& value);
    // The shown messages, oldest first.
    QList<vo::TbChatMessageVOPtr> shownChats() const;
    const QString& messageLocationId() const { return m_messageLocationId; }
    void setMessageLocationId(const QString& value);
    int offset() const { return m_offset; }
    int size() const { return m_size; }

    void getChats(const rt::Value& destination, const QString& chatType, int offset = 0, int size = PAGE_SIZE);
    void getUserChatsFromRemote(const rt::Value& destination, const QString& chatType, int offset, int size);
    void fetch();
    void addNewChatMessage(const QString& chatId);
    vo::TbChatMessageVOPtr prepareSend(const std::shared_ptr<file::vo::UploadFileVO>& item, const QString& chatType,
                                       const rt::Value& destination);
    void send(vo::TbChatMessageVOPtr message = nullptr, SentCallback result = nullptr, FaultCallback fault = nullptr);
    void sendChats(const rt::Value& destination, const QList<vo::TbChatMessageVOPtr>& messages,
                   SentAllCallback result = nullptr, FaultAllCallback fault = nullptr);
    // Sends copies of the messages to another conversation; on success they
    // join its history when that history is loaded, and its screen opens;
    // a failure shows "转发失败".
    void forward(const rt::Value& destination, const QString& chatType, const QList<vo::TbChatMessageVOPtr>& messages);
    vo::TbChatMessageVOPtr getPrepareSendItem() const;
    void removeMessages(const QList<vo::TbChatMessageVOPtr>& messages);

    // The conversation key of the history request: "<own id>@<other id>"
    // for a personal chat, the group id otherwise.
    static QString conversationKey(const rt::Value& destination, const QString& chatType);
    // The chat messages of a reply (an array or a list), in order.
    static QList<vo::TbChatMessageVOPtr> messagesOf(const rt::Value& list);

private:
    using Answer = std::function<void(ChatController&, const kernel::event::CommandEvent&)>;
    void call(const QString& operation, const rt::ValueList& arguments, Answer result, Answer fault,
              const QString& waitingText = QString());
    void show(const vo::TbChatMessageVOPtr& message);
    void raise(const QString& type, const rt::Value& data = rt::Value::null());
    void openConversation(const rt::Value& destination, const QString& chatType);

    model::ChatRecordersPtr m_userChatRecorders;
    rt::ArrayCollectionPtr m_chats;
    QString m_messageLocationId;
    int m_offset = -1;
    int m_size = PAGE_SIZE;
    std::shared_ptr<ChatService> m_service;
};

using ChatControllerPtr = std::shared_ptr<ChatController>;

} // namespace os::ui::collaboration::chat
