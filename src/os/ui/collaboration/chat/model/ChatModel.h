#pragma once

#include "os/ui/collaboration/chat/model/ChatRecorders.h"

#include <optional>

namespace os::ui::collaboration::chat::model {

// The process-wide, in-memory store of conversation histories: one
// ChatRecorders per destination.
class ChatModel {
public:
    static ChatModel& getInstance();

    // Absent until the first record is created.
    const std::optional<QList<ChatRecordersPtr>>& getChatRecorders() const { return m_recorders; }
    // The first record of `destination`, created empty when there is none.
    ChatRecordersPtr getUserChatRecorder(const QString& owner, const QString& destination);
    // Appends a new record; it does not look for an existing one.
    ChatRecordersPtr saveUserChats(const QString& owner, const QString& destination,
                                   const QList<vo::TbChatMessageVOPtr>& chats);
    // Personal messages land in the record of their `client` or
    // `destination`, others in that of their `groupId`; no record, no store.
    void addUserChat(const vo::TbChatMessageVOPtr& message);
    void addUserChats(const ChatRecordersPtr& record, const QList<vo::TbChatMessageVOPtr>& messages);
    // Removes the message from its conversation: by `id` when it has one,
    // else (not yet confirmed) by `localId`.
    void removeUserChatMessage(const vo::TbChatMessageVOPtr& message);
    // The messages at indexes start - count + 1 .. start, oldest first.
    QList<vo::TbChatMessageVOPtr> getUserChats(const ChatRecordersPtr& record, int start = 0, int count = -1) const;
    // Newest first: messages whose content contains `text`, system notices
    // left out; the signed-in person's own ones get that person as `person`.
    QList<vo::TbChatMessageVOPtr> getMessageRecord(const QString& owner, const QString& destination,
                                                   const QString& text);
    static int getMessageIndex(const QString& id, const QList<vo::TbChatMessageVOPtr>& list);
    void clear(const std::optional<QString>& destination = std::nullopt);
    void dispose();

private:
    ChatModel() = default;
    ChatRecordersPtr find(const std::function<bool(const ChatRecorders&)>& matches) const;

    std::optional<QList<ChatRecordersPtr>> m_recorders;
};

} // namespace os::ui::collaboration::chat::model
