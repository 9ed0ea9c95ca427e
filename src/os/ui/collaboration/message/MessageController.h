#pragma once

#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "rt/loop/Timer.h"

#include <QHash>
#include <QList>

namespace os::ui::rpc {
class IOperation;
}

namespace os::ui::collaboration::message {

class MessageService;
class ReceiveMessageAction;

// The process-wide message inbox of the chat: one entry per conversation,
// the latest added or updated at the top, with unread counters per kind
// (personal, group, call, notification; the chat counter is personal plus
// group after every load, merge and entry update).
//
// Writing `messages` is a full load: counters back to 0 (the notification
// counter only grows), calls already connected marked read, notifications
// counted and left out, the stamp set to the first entry's `sendTimestamp`.
// startMonitor() polls "getNewMessages" every `timerIntever` ms while a user
// is signed in; a reply's notifications raise the toast "您有新的通知" and
// "newMessages" with "notifyMessage", then its conversation entries are
// merged (each replaces the entry of its conversation, at the top) and
// "newMessages" with "chatMessage" follows.
//
// One poll is out at a time: a tick while one is unanswered sends nothing.
// The stamp only moves forward, so a reply that starts older than the stamp
// held leaves it; each time it moves it is written to the settings under
// "messageLastMessageDate" (nothing reads it back).
//
// Lifetime: one instance, made by the first getInstance(), kept until the
// singletons are reset. Its running timer is held by the loop and calls it
// weakly; dispose() stops it.
class MessageController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString NEW_MESSAGES = QStringLiteral("newMessages");
    static inline const QString NOTIFY_MESSAGE = QStringLiteral("notifyMessage");
    static inline const QString CHAT_MESSAGE = QStringLiteral("chatMessage");
    static inline const QString PERSONAL_CHAT = QStringLiteral("personalChat");
    static inline const QString GROUP_CHAT = QStringLiteral("groupChat");
    static inline const QString LAST_MESSAGE_DATE_KEY = QStringLiteral("messageLastMessageDate");
    static inline const QString NEW_NOTIFICATION = QStringLiteral("您有新的通知");

    MessageController();
    ~MessageController() override;

    static std::shared_ptr<MessageController> getInstance();

    const QList<vo::TbMessageVOPtr>& messages() const { return m_messages; }
    // A full load; the entries are the records of the value (a list), others skipped.
    void setMessages(const QList<vo::TbMessageVOPtr>& messages);
    // The inbox as a new list value, and a full load from a list value (absent: empty).
    rt::Value messagesValue() const;
    void setMessagesValue(const rt::Value& list);
    // The inbox entries of a list value (an array or a list), in order.
    static QList<vo::TbMessageVOPtr> entriesOf(const rt::Value& list);

    int pesonalChatUnReadCount() const { return m_pesonalChatUnReadCount; }
    void setPesonalChatUnReadCount(int value);
    int groupChatUnReadCount() const { return m_groupChatUnReadCount; }
    void setGroupChatUnReadCount(int value);
    int callUnReadCount() const { return m_callUnReadCount; }
    void setCallUnReadCount(int value);
    int notifyMessageUnReadCount() const { return m_notifyMessageUnReadCount; }
    void setNotifyMessageUnReadCount(int value);
    int chatMessageUnReadCount() const { return m_chatMessageUnReadCount; }
    void setChatMessageUnReadCount(int value);
    int timerIntever() const { return m_timerIntever; }
    void setTimerIntever(int value) { m_timerIntever = value; }
    bool shakeEnabled() const { return m_shakeEnabled; }
    void setShakeEnabled(bool value) { m_shakeEnabled = value; }
    bool ringingEnabled() const { return m_ringingEnabled; }
    void setRingingEnabled(bool value) { m_ringingEnabled = value; }
    // The `sendTimestamp` of the newest entry seen; -1 before any.
    double lastMessageDate() const { return m_lastMessageDate; }
    bool monitoring() const { return m_timer != nullptr; }
    // Whether a poll is out, unanswered.
    bool polling() const { return m_polling; }

    void startMonitor();
    void stopMonitor();
    void updateMessageUnReadCount(const QString& type, const QString& contentType, int count);
    void updateRemoteMessageState(const vo::TbMessageVOPtr& entry);
    void updateSelfMessage(const vo::TbMessageVOPtr& entry, int count = 0);
    vo::TbMessageVOPtr getLastMessage() const;
    void removeMessages(const QString& destination);
    void removeMessageByChatId(const QString& chatId);
    // Stops the poll, empties the inbox and sets the personal, group, call
    // and chat counters to 0. At sign-out (`signOut` true) the notification
    // counter goes to 0 too and the stamp back to -1, its setting cleared,
    // so that the next user starts afresh.
    void dispose(bool signOut = false);

    // The merge of a poll's conversation entries, as the poll does it.
    void mergeMessages(const QList<vo::TbMessageVOPtr>& entries);

private:
    void tick(const rt::EventPtr& event);
    void pollAnswered(const rt::EventPtr& event);
    // The counter of the kind of an entry; null when it counts nowhere.
    int* counterOf(const QString& type, const QString& contentType);
    void updateChatCount() { setChatMessageUnReadCount(m_pesonalChatUnReadCount + m_groupChatUnReadCount); }
    // Moves the stamp forward and writes it to the settings.
    // A load sets it; a poll reply only moves it forward.
    void setLastMessageDate(double stamp, bool load);
    // Forgets the poll still out, if any: its reply is not read.
    void dropPoll();
    void setCounter(int& counter, int value, const QString& name);
    void announceMessages();
    void insertAtTop(const vo::TbMessageVOPtr& entry);
    void remove(const vo::TbMessageVOPtr& entry);
    // The index entry of a destination, after its entry left the inbox.
    void reindex(const QString& destination);
    std::shared_ptr<ReceiveMessageAction> receiveAction();

    QList<vo::TbMessageVOPtr> m_messages;
    // The first entry of each destination, so that a merge finds it at once.
    QHash<QString, vo::TbMessageVOPtr> m_byDestination;
    int m_pesonalChatUnReadCount = 0;
    int m_groupChatUnReadCount = 0;
    int m_callUnReadCount = 0;
    int m_notifyMessageUnReadCount = 0;
    int m_chatMessageUnReadCount = 0;
    int m_timerIntever = 3000;
    bool m_shakeEnabled = false;
    bool m_ringingEnabled = false;
    double m_lastMessageDate = -1;
    rt::TimerPtr m_timer;
    std::shared_ptr<MessageService> m_service;
    std::shared_ptr<ReceiveMessageAction> m_receiveAction;
    bool m_polling = false;
    std::shared_ptr<rpc::IOperation> m_poll;
};

using MessageControllerPtr = std::shared_ptr<MessageController>;

} // namespace os::ui::collaboration::message
