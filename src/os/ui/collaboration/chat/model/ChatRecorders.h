#pragma once

#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "rt/events/EventDispatcher.h"

#include <QList>

namespace os::ui::collaboration::chat::model {

// The stored history of one conversation, keyed by `destination` (the
// other person's id or the group id); `chats` is oldest first.
class ChatRecorders : public rt::EventDispatcher {
    RT_OBJECT
public:
    ChatRecorders();
    ~ChatRecorders() override;

    const QString& destination() const { return m_destination; }
    void setDestination(const QString& value);
    QList<vo::TbChatMessageVOPtr>& chats() { return m_chats; }
    const QList<vo::TbChatMessageVOPtr>& chats() const { return m_chats; }
    void setChats(const QList<vo::TbChatMessageVOPtr>& value);
    int offset() const { return m_offset; }
    void setOffset(int value);

private:
    QString m_destination;
    QList<vo::TbChatMessageVOPtr> m_chats;
    int m_offset = 0;
};

using ChatRecordersPtr = std::shared_ptr<ChatRecorders>;

} // namespace os::ui::collaboration::chat::model
