#pragma once

#include "devserver/DestinationRegistry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace devserver {

class PersonDestination;

// The chat's two destinations, each answering a signed-in session only and
// only about the person of that session's user:
//
// "ucmessageServiceRO", the message inbox of a person:
// - "getMessages" ({owner}, 0, 0): the owner's entries, newest first.
// - "getNewMessages" ({owner, sendTimestamp}, 0, 0): the owner's entries
//   newer than the stamp, newest first.
// - "receiveMessage" (entry id): marks that entry of the session's person
//   read (`received` "1", no unread count); answers true.
// An `owner` other than the session's person id is refused with a fault.
//
// "socialGroupCommonServiceRO", the social groups:
// - "getGroup" and "getSocialGroupInfo" (group id, flag): the group with
//   its members; refused for an unknown group and for a session whose person
//   is not among its members.
//
// "chatServiceRO", the conversations' histories:
// - "getChats" (owner, key, type, offset, 0): the history of the
//   conversation "<id>@<id>" (either order) or of a group, oldest first;
//   refused unless the session's person is one side of the key or a member
//   of the group.
// - "saveChat" (message): files the message with a new id and the time of
//   now, and updates the inbox entries of both sides (the other side's entry
//   one more unread); answers {chatId, message: the sender's entry}. A
//   `client` other than the session's person is refused. A message to 小林
//   gets his canned reply (SAMPLE_REPLY), filed at the sender's next
//   "getNewMessages", so that it reaches the sender through the poll.
// - "saveChats" (messages): each as "saveChat"; the answers in order.
// - "findChat" (id): one message of the session's conversations.
// - "removeChats" (ids): removes those of the session's own conversations;
//   answers true.
//
// Samples: the person 小林 (id "9"), the group "听友群" (id "g1") of demo
// (id "7") and 小林, the group of each sample screening (its MOVIE_ID; demo,
// the holder), the groups of both circles (the first: demo and 小林; the
// other: 小林), demo's inbox with one unread entry from 小林, and short
// histories of both conversations.
class ChatDestination {
public:
    static inline const QString MESSAGE_NAME = QStringLiteral("ucmessageServiceRO");
    static inline const QString GROUP_NAME = QStringLiteral("socialGroupCommonServiceRO");
    static inline const QString ENTRY_CLASS = QStringLiteral("os.ui.collaboration.message.vo.TbMessageVO");
    static inline const QString GROUP_CLASS = QStringLiteral("os.ui.collaboration.contacts.vo.SocialGroupVO");
    static inline const QString PERSON_CLASS = QStringLiteral("os.ui.person.vo.TbPersonVO");
    static inline const QString CHAT_NAME = QStringLiteral("chatServiceRO");
    static inline const QString CHAT_CLASS = QStringLiteral("os.ui.collaboration.chat.vo.TbChatMessageVO");
    static inline const QString SAMPLE_CONTACT_ID = QStringLiteral("9");
    static inline const QString SAMPLE_CONTACT_NAME = QStringLiteral("小林");
    static inline const QString SAMPLE_GROUP_ID = QStringLiteral("g1");
    static inline const QString REFUSED = QStringLiteral("无权访问");
    static inline const QString SAMPLE_REPLY = QStringLiteral("收到,稍后回复你");

    ChatDestination(DestinationRegistry& destinations, const PersonDestination& persons);

    // A new inbox entry record with these fields.
    static rt::Value createEntry(const QString& id, const QString& type, const QString& destination,
                                 const QString& name, double sendTimestamp, int unreadCount);
    // Files an entry in the inbox of a person (by person id).
    void post(const QString& owner, const rt::Value& entry);
    // The entries of a person, in the order they were filed.
    QList<rt::Value> inbox(const QString& owner) const { return m_inboxes.value(owner); }
    // A group record with its members (person records); replaces one of the same id.
    void setGroup(const rt::Value& group);

    // A new chat message record (personal when `group` is empty).
    static rt::Value createChat(const QString& id, const QString& client, const QString& destination,
                                const QString& content, double sendTime, const QString& group = QString());
    // The history of a conversation key ("7@9" in either order, or a group id).
    void setHistory(const QString& key, const QList<rt::Value>& messages);
    QList<rt::Value> history(const QString& key) const { return m_histories.value(normalised(key)); }

private:
    // The person id of the session's user; a fault when none.
    QString personOf(const Session& session) const;
    // The owner named by the call, which must be the session's own person.
    QString ownerOf(const rt::ValueList& arguments, const Session& session) const;
    rt::Value entries(const QString& owner, double newerThan) const;
    rt::Value group(const rt::ValueList& arguments, const Session& session) const;
    static QString normalised(const QString& key);
    // Whether the person takes part in the conversation of the key.
    bool takesPart(const QString& person, const QString& key) const;
    rt::Value save(const rt::Value& message, const Session& session);
    // Puts the message at the top of a person's entry of a conversation.
    rt::Value touchEntry(const QString& owner, const rt::Value& message, const QString& other, int unread);
    // Files 小林's replies owed to the owner, each a new unread message.
    void fileRepliesOwed(const QString& owner);

    const PersonDestination& m_persons;
    QHash<QString, QList<rt::Value>> m_inboxes;
    QHash<QString, rt::Value> m_groups;
    QHash<QString, QList<rt::Value>> m_histories;
    int m_nextChat = 1;
    // Senders owed 小林's reply, once per message sent.
    QStringList m_repliesOwed;
};

} // namespace devserver
