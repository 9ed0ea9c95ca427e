/*
 * Holds conversation histories in memory as a list of records keyed by destination, and pages,
 * searches and edits them. Lookups go through find(), which takes the first match in list order.
 * Records and messages are shared pointers, so a change made through a returned one shows in the
 * store too. New messages join at the end of a record, and paging and search count on that order.
 */
#include "os/ui/collaboration/chat/model/ChatModel.h"

#include "os/ui/collaboration/util/UcUtil.h"
#include "rt/core/Object.h"

namespace os::ui::collaboration::chat::model {

ChatModel& ChatModel::getInstance()
{
    static ChatModel instance;
    return instance;
}

ChatRecordersPtr ChatModel::find(const std::function<bool(const ChatRecorders&)>& matches) const
{
    // The list is unset until the first save or dispose(), which counts as no match.
    if (!m_recorders)
        return nullptr;
    for (const ChatRecordersPtr& record : *m_recorders)
        if (record && matches(*record))
            return record;
    return nullptr;
}

ChatRecordersPtr ChatModel::getUserChatRecorder(const QString& owner, const QString& destination)
{
    // A miss is not free of effect: it stores an empty record, which the next lookup finds.
    if (auto record = find([&](const ChatRecorders& r) { return r.destination() == destination; }))
        return record;
    return saveUserChats(owner, destination, {});
}

// Appends without looking for an existing record, and find() would keep returning the earlier one,
// so call it only for a destination not yet stored. The owner is ignored.
ChatRecordersPtr ChatModel::saveUserChats(const QString&, const QString& destination,
                                          const QList<vo::TbChatMessageVOPtr>& chats)
{
    auto record = std::make_shared<ChatRecorders>();
    record->setDestination(destination);
    record->setChats(chats);
    record->setOffset(0);
    if (!m_recorders)
        m_recorders.emplace();
    m_recorders->append(record);
    return record;
}

void ChatModel::addUserChat(const vo::TbChatMessageVOPtr& message)
{
    if (!message)
        return;
    ChatRecordersPtr record;
    if (message->type() == QStringLiteral("personalChat")) {
        // Either end of a personal chat may be the record's key. The null checks matter because Qt
        // treats a null string as equal to an empty one, which would match a record with an empty
        // destination.
        record = find([&](const ChatRecorders& r) {
            return (!message->client().isNull() && r.destination() == message->client()) ||
                   (!message->destination().isNull() && r.destination() == message->destination());
        });
    } else {
        record = find([&](const ChatRecorders& r) {
            return !message->groupId().isNull() && r.destination() == message->groupId();
        });
    }
    // Without a loaded record the message is dropped rather than starting a partial history.
    if (record)
        record->chats().append(message);
}

void ChatModel::addUserChats(const ChatRecordersPtr& record, const QList<vo::TbChatMessageVOPtr>& messages)
{
    if (record)
        record->chats().append(messages);
}

void ChatModel::removeUserChatMessage(const vo::TbChatMessageVOPtr& message)
{
    if (!message)
        return;
    const ChatRecordersPtr record = find([&](const ChatRecorders& r) {
        return (!message->client().isNull() && r.destination() == message->client()) ||
               (!message->destination().isNull() && r.destination() == message->destination());
    });
    if (!record)
        return;
    // An unconfirmed message has no id yet: two absent ids are not the same
    // message, so it is told by its device-side identity instead.
    const bool byId = !message->id().isEmpty();
    record->chats().removeIf([&](const vo::TbChatMessageVOPtr& stored) {
        if (!stored)
            return false;
        if (byId)
            return stored->id() == message->id();
        // A stored message that already has an id stays, even if its local id is equal.
        return stored->id().isEmpty() && stored->localId() == message->localId();
    });
}

QList<vo::TbChatMessageVOPtr> ChatModel::getUserChats(const ChatRecordersPtr& record, int start, int count) const
{
    QList<vo::TbChatMessageVOPtr> page;
    if (!record)
        return page;
    const auto& chats = record->chats();
    // `start` is the page's last index: start 9 and count 5 give 5 to 9, while start 2 gives -2 to
    // 2, of which 0 to 2 are kept.
    for (qsizetype i = qsizetype(start) - count + 1; i <= start; ++i)
        if (i >= 0 && i < chats.size())
            page.append(chats.at(i));
    return page;
}

QList<vo::TbChatMessageVOPtr> ChatModel::getMessageRecord(const QString& owner, const QString& destination,
                                                          const QString& text)
{
    const ChatRecordersPtr record = getUserChatRecorder(owner, destination);
    const rt::Value user = util::UcUtil::userPerson();
    const QString userId = util::UcUtil::personId(user);
    QList<vo::TbChatMessageVOPtr> found;
    const auto& chats = record->chats();
    // Walks backwards so the newest match comes first. The match is case-sensitive, and an empty
    // text matches every message that has content and is no system message.
    for (qsizetype i = chats.size() - 1; i >= 0; --i) {
        const auto& message = chats.at(i);
        if (!message || message->content().isEmpty() || !message->content().contains(text) ||
            message->contentType() == QStringLiteral("systemMessage"))
            continue;
        // This changes the stored message itself, not a copy.
        if (!userId.isEmpty() && message->client() == userId)
            message->setPerson(user);
        found.append(message);
    }
    return found;
}

int ChatModel::getMessageIndex(const QString& id, const QList<vo::TbChatMessageVOPtr>& list)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i) && list.at(i)->id() == id)
            return int(i);
    return -1;
}

// No destination empties every record, whereas an empty string is compared like any other key. The
// records stay listed, so later additions still find them.
void ChatModel::clear(const std::optional<QString>& destination)
{
    if (!m_recorders)
        return;
    for (const ChatRecordersPtr& record : *m_recorders)
        if (record && (!destination || record->destination() == *destination))
            record->setChats({});
}

void ChatModel::dispose()
{
    // Leaves an empty list, not an unset one; records still held elsewhere live on but are cut off
    // from the store.
    m_recorders.emplace();
}

} // namespace os::ui::collaboration::chat::model
