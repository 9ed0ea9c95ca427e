/*
 * Serves a person's message inbox, social groups and chat histories from memory, seeded with
 * samples when the object is built. A request first resolves the session to a person id, and
 * access is then decided by comparing that id with the two sides of a conversation key or with a
 * group's member list. A sent message is appended to one history shared by its participants, after
 * which the inbox entry of each participant is refreshed, so inboxes summarise what the histories
 * hold in full. Replies from the sample contact are queued on sending and turned into messages
 * only when the sender next polls for new ones.
 */
#include "devserver/ChatDestination.h"

#include "devserver/ChannelDestination.h"
#include "devserver/PersonDestination.h"
#include "devserver/ServiceException.h"
#include "devserver/TicketDestination.h"
#include "rt/core/Arguments.h"
#include "rt/core/Array.h"
#include "rt/core/PlainObject.h"
#include "rt/core/TypedObject.h"
#include "rt/dates/Date.h"

#include <algorithm>
#include <limits>

namespace devserver {

namespace {

// Goes with the REFUSED text in each fault thrown here, so a caller can't tell an unknown id from
// one that belongs to somebody else.
const QString REFUSED_CODE = QStringLiteral("Server.Processing.AccessDenied");

// The id set here is the field that membership checks compare, so a person record without it would
// never count as a group member.
rt::Value samplePerson(const QString& id, const QString& owner, const QString& name)
{
    const auto person = rt::TypedObject::create(ChatDestination::PERSON_CLASS);
    person->set(QStringLiteral("id"), rt::Value(id));
    person->set(QStringLiteral("owner"), rt::Value(owner));
    person->set(QStringLiteral("name"), rt::Value(name));
    return rt::Value(person);
}

// Turns a missing or null field into an empty string, so callers need one isEmpty() or comparison
// to handle absent input. A message without a client, for example, reads as "" and can't equal a
// person id.
QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

// Fills in the samples, then registers the operations. The handlers capture this, and m_persons is
// a reference, so this object must stay at its address, and both must stay alive, for as long as
// the registry can call the handlers.
ChatDestination::ChatDestination(DestinationRegistry& destinations, const PersonDestination& persons)
    : m_persons(persons)
{
    const QString demo = QStringLiteral("7");
    const auto sample = rt::TypedObject::create(GROUP_CLASS);
    sample->set(QStringLiteral("id"), rt::Value(SAMPLE_GROUP_ID));
    sample->set(QStringLiteral("label"), rt::Value(QStringLiteral("听友群")));
    sample->set(QStringLiteral("type"), rt::Value(QStringLiteral("circle")));
    sample->set(QStringLiteral("admin"), rt::Value(demo));
    // Written by hand, so it has to be changed together with the two members listed below;
    // addGroup derives the sum from its member list instead.
    sample->set(QStringLiteral("personSum"), rt::Value(2));
    sample->set(QStringLiteral("children"),
                rt::Value(rt::Array::create(
                    {samplePerson(demo, QStringLiteral("demo"), PersonDestination::DEMO_NICKNAME),
                     samplePerson(SAMPLE_CONTACT_ID, QStringLiteral("xiaolin"), SAMPLE_CONTACT_NAME)})));
    setGroup(rt::Value(sample));
    // One chat group per sample screening, under its MOVIE_ID, of its ticket
    // holder (demo), and one per circle of the chat channel, of its members.
    const auto addGroup = [this](const QString& id, const QString& label, const QString& type,
                                 const rt::ValueList& members) {
        const auto group = rt::TypedObject::create(GROUP_CLASS);
        group->set(QStringLiteral("id"), rt::Value(id));
        group->set(QStringLiteral("label"), rt::Value(label));
        group->set(QStringLiteral("type"), rt::Value(type));
        group->set(QStringLiteral("admin"), rt::Value(SAMPLE_CONTACT_ID));
        group->set(QStringLiteral("personSum"), rt::Value(static_cast<int>(members.size())));
        group->set(QStringLiteral("children"), rt::Value(rt::Array::create(members)));
        setGroup(rt::Value(group));
    };
    const rt::Value demoMember = samplePerson(demo, QStringLiteral("demo"), PersonDestination::DEMO_NICKNAME);
    const rt::Value contactMember = samplePerson(SAMPLE_CONTACT_ID, QStringLiteral("xiaolin"), SAMPLE_CONTACT_NAME);
    for (const QString& showing : {TicketDestination::SAMPLE_SHOWING, TicketDestination::SAMPLE_SECOND_SHOWING})
        addGroup(showing, QStringLiteral("观影群"), QStringLiteral("ticket"), {demoMember});
    addGroup(ChannelDestination::MEMBER_CIRCLE_ID, QStringLiteral("影迷私密圈"), QStringLiteral("circle"),
             {demoMember, contactMember});
    addGroup(ChannelDestination::OTHER_CIRCLE_ID, QStringLiteral("乐迷私密圈"), QStringLiteral("circle"),
             {contactMember});
    // Mirrors s3, the last message of the history seeded below: same sender, text and time stamp.
    // An unread count of 1 makes createEntry set received to "0". Change both places together, or
    // the inbox will disagree with the conversation.
    const rt::Value entry = createEntry(QStringLiteral("m1"), QStringLiteral("personalChat"), SAMPLE_CONTACT_ID,
                                        SAMPLE_CONTACT_NAME, 1767225600000.0, 1);
    entry.set(QStringLiteral("client"), rt::Value(SAMPLE_CONTACT_ID));
    entry.set(QStringLiteral("content"), rt::Value(QStringLiteral("今晚的节目几点开始?")));
    post(demo, entry);

    // Messages must be listed oldest first, because getChats returns a history as stored and sorts
    // nothing.
    setHistory(demo + u'@' + SAMPLE_CONTACT_ID,
               {createChat(QStringLiteral("s1"), demo, SAMPLE_CONTACT_ID, QStringLiteral("你好,小林"), 1767222000000.0),
                createChat(QStringLiteral("s2"), SAMPLE_CONTACT_ID, demo, QStringLiteral("你好!"), 1767222060000.0),
                createChat(QStringLiteral("s3"), SAMPLE_CONTACT_ID, demo, QStringLiteral("今晚的节目几点开始?"),
                           1767225600000.0)});
    // The group id is passed both as destination and as group; the latter is what makes createChat
    // produce a "groupChat" message with a groupId.
    setHistory(SAMPLE_GROUP_ID, {createChat(QStringLiteral("s4"), SAMPLE_CONTACT_ID, SAMPLE_GROUP_ID,
                                            QStringLiteral("大家好"), 1767222000000.0, SAMPLE_GROUP_ID)});

    destinations.setSecured(CHAT_NAME, true);
    destinations.add(CHAT_NAME, QStringLiteral("getChats"), [this](const rt::ValueList& arguments, Session& session) {
        // Only the key is read from the arguments. The person comes from the session, and the
        // answer is the whole history, whatever offset was sent.
        const QString key = rt::textArgument(arguments, 1);
        // This has to come before the lookup, since history() gives an empty list for an unknown
        // key. Two persons who have not written to each other pass the check and get an empty
        // array.
        if (!takesPart(personOf(session), key))
            throw ServiceException(REFUSED_CODE, REFUSED);
        const QList<rt::Value> found = history(key);
        return rt::Value(rt::Array::create(rt::ValueList(found.cbegin(), found.cend())));
    });
    destinations.add(CHAT_NAME, QStringLiteral("saveChat"), [this](const rt::ValueList& arguments, Session& session) {
        return save(rt::argumentOr(arguments, 0, rt::Value::null()), session);
    });
    // Messages are saved one after another. A refused one ends the call with a fault, while those
    // before it stay filed. An argument that is not an array gives an empty answer.
    destinations.add(CHAT_NAME, QStringLiteral("saveChats"), [this](const rt::ValueList& arguments, Session& session) {
        const auto list = rt::argumentOr(arguments, 0, rt::Value::null()).as<rt::Array>();
        rt::ValueList answers;
        if (list)
            for (const rt::Value& message : list->items())
                answers.push_back(save(message, session));
        return rt::Value(rt::Array::create(std::move(answers)));
    });
    destinations.add(CHAT_NAME, QStringLiteral("findChat"), [this](const rt::ValueList& arguments, Session& session) {
        const QString own = personOf(session);
        const QString id = rt::textArgument(arguments, 0);
        // Searches the conversations one by one and skips those the person has no part in, so an
        // id from a foreign conversation ends in the same fault as an unknown id.
        for (auto it = m_histories.cbegin(); it != m_histories.cend(); ++it)
            if (takesPart(own, it.key()))
                for (const rt::Value& message : it.value())
                    if (text(message.get(QStringLiteral("id"))) == id)
                        return message;
        throw ServiceException(REFUSED_CODE, REFUSED);
    });
    destinations.add(CHAT_NAME, QStringLiteral("removeChats"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         QStringList ids;
                         if (const auto list = rt::argumentOr(arguments, 0, rt::Value::null()).as<rt::Array>())
                             for (const rt::Value& id : list->items())
                                 ids << text(id);
                         const QString own = personOf(session);
                         // Ids found only in other people's conversations are passed over without
                         // a fault. Both sides of a conversation share one history, so a message
                         // removed by one side is gone for the other too.
                         for (auto it = m_histories.begin(); it != m_histories.end(); ++it)
                             if (takesPart(own, it.key()))
                                 it.value().removeIf([&ids](const rt::Value& message) {
                                     return ids.contains(text(message.get(QStringLiteral("id"))));
                                 });
                         return rt::Value(true);
                     });

    destinations.setSecured(MESSAGE_NAME, true);
    destinations.setSecured(GROUP_NAME, true);
    destinations.add(MESSAGE_NAME, QStringLiteral("getMessages"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         // Minus infinity as the lower bound lets every finite stamp pass the
                         // strict comparison in entries().
                         return entries(ownerOf(arguments, session), -std::numeric_limits<double>::infinity());
                     });
    destinations.add(
        MESSAGE_NAME, QStringLiteral("getNewMessages"), [this](const rt::ValueList& arguments, Session& session) {
            const QString owner = ownerOf(arguments, session);
            // Must run before the entries are collected; otherwise a reply filed by this poll
            // would be missing from its own answer.
            fileRepliesOwed(owner);
            const rt::Value stamp =
                rt::argumentOr(arguments, 0, rt::Value::null()).get(QStringLiteral("sendTimestamp"));
            // Without a stamp the whole inbox is returned. With one, an entry whose stamp equals
            // it is left out, so a client that sends its newest stamp does not get the same entry
            // again.
            return entries(owner, stamp.isNullish() ? -std::numeric_limits<double>::infinity() : stamp.toNumber());
        });
    destinations.add(MESSAGE_NAME, QStringLiteral("receiveMessage"),
                     [this](const rt::ValueList& arguments, Session& session) {
                         // Only the session's own entries are marked, whatever id is sent.
                         const QString id = rt::textArgument(arguments, 0);
                         for (const rt::Value& entry : m_inboxes.value(personOf(session)))
                             if (text(entry.get(QStringLiteral("id"))) == id) {
                                 // received and unreadCount change as a pair here, as in
                                 // createEntry and touchEntry: "1" goes with a count of 0. An id
                                 // that matches nothing changes nothing and is still answered with
                                 // true.
                                 entry.set(QStringLiteral("received"), rt::Value(QStringLiteral("1")));
                                 entry.set(QStringLiteral("unreadCount"), rt::Value(0));
                             }
                         return rt::Value(true);
                     });
    for (const QString operation : {QStringLiteral("getGroup"), QStringLiteral("getSocialGroupInfo")})
        destinations.add(GROUP_NAME, operation, [this](const rt::ValueList& arguments, Session& session) {
            return group(arguments, session);
        });
}

// Derives received from the count: 0 unread gives "1", 1 unread gives "0". The owner is left
// unset; post() or touchEntry() fills it in when the entry is filed.
rt::Value ChatDestination::createEntry(const QString& id, const QString& type, const QString& destination,
                                       const QString& name, double sendTimestamp, int unreadCount)
{
    const auto entry = rt::TypedObject::create(ENTRY_CLASS);
    entry->set(QStringLiteral("id"), rt::Value(id));
    entry->set(QStringLiteral("type"), rt::Value(type));
    entry->set(QStringLiteral("destination"), rt::Value(destination));
    entry->set(QStringLiteral("name"), rt::Value(name));
    entry->set(QStringLiteral("sendTimestamp"), rt::Value(sendTimestamp));
    entry->set(QStringLiteral("unreadCount"), rt::Value(unreadCount));
    entry->set(QStringLiteral("received"), rt::Value(unreadCount > 0 ? QStringLiteral("0") : QStringLiteral("1")));
    return rt::Value(entry);
}

// Appends without looking for an earlier entry of the same conversation, unlike touchEntry(),
// which reuses the first one with a matching destination. The position in the list matters only
// between equal stamps, as entries() sorts the rest.
void ChatDestination::post(const QString& owner, const rt::Value& entry)
{
    entry.set(QStringLiteral("owner"), rt::Value(owner));
    m_inboxes[owner].append(entry);
}

void ChatDestination::setGroup(const rt::Value& group)
{
    m_groups.insert(text(group.get(QStringLiteral("id"))), group);
}

// The group argument alone decides the kind of message. Without it the type is "personalChat" and
// no groupId is set; with "g1" the type is "groupChat" and groupId is "g1".
rt::Value ChatDestination::createChat(const QString& id, const QString& client, const QString& destination,
                                      const QString& content, double sendTime, const QString& group)
{
    const auto message = rt::TypedObject::create(CHAT_CLASS);
    message->set(QStringLiteral("id"), rt::Value(id));
    message->set(QStringLiteral("client"), rt::Value(client));
    message->set(QStringLiteral("destination"), rt::Value(destination));
    message->set(QStringLiteral("type"),
                 rt::Value(group.isEmpty() ? QStringLiteral("personalChat") : QStringLiteral("groupChat")));
    if (!group.isEmpty())
        message->set(QStringLiteral("groupId"), rt::Value(group));
    message->set(QStringLiteral("content"), rt::Value(content));
    message->set(QStringLiteral("contentType"), rt::Value(QStringLiteral("message")));
    message->set(QStringLiteral("sendState"), rt::Value(QStringLiteral("1")));
    // Has to remain a Date: touchEntry() reads it back as one and uses the result without a null
    // check.
    message->set(QStringLiteral("sendTime"), rt::Value(rt::Date::create(sendTime)));
    return rt::Value(message);
}

// Gives both spellings of a pair one storage key by putting the smaller id first. The ids are
// compared as text, not as numbers: "9@7" becomes "7@9", and "9@10" becomes "10@9". A key without
// "@" is a group id and is returned unchanged. Every access to m_histories by key must go through
// this, or one conversation would split into two lists.
QString ChatDestination::normalised(const QString& key)
{
    const qsizetype at = key.indexOf(u'@');
    if (at < 0)
        return key;
    const QString a = key.left(at);
    const QString b = key.mid(at + 1);
    return a <= b ? a + u'@' + b : b + u'@' + a;
}

void ChatDestination::setHistory(const QString& key, const QList<rt::Value>& messages)
{
    m_histories.insert(normalised(key), messages);
}

// A key with "@" is judged by its two sides alone, in either order, without checking that the
// other person exists. Any other key is looked up as a group, and an unknown group has no members
// and so gives false.
bool ChatDestination::takesPart(const QString& person, const QString& key) const
{
    // Without this test an empty person would match a key with an empty side, such as "7@".
    if (person.isEmpty() || key.isEmpty())
        return false;
    const qsizetype at = key.indexOf(u'@');
    if (at >= 0)
        return key.left(at) == person || key.mid(at + 1) == person;
    const rt::Value found = m_groups.value(key, rt::Value::null());
    const auto members = found.isNullish() ? nullptr : found.get(QStringLiteral("children")).as<rt::Array>();
    if (members)
        for (const rt::Value& member : members->items())
            if (text(member.get(QStringLiteral("id"))) == person)
                return true;
    return false;
}

// Checks the sender, files a fresh record in the shared history, then updates the inboxes. Both
// checks come before the first change, so a refused message leaves no trace and uses up no id.
rt::Value ChatDestination::save(const rt::Value& message, const Session& session)
{
    const QString own = personOf(session);
    if (!message.isObject() || text(message.get(QStringLiteral("client"))) != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    const QString group = text(message.get(QStringLiteral("groupId")));
    const bool inGroup = text(message.get(QStringLiteral("type"))) == u"groupChat";
    const QString other = inGroup ? group : text(message.get(QStringLiteral("destination")));
    // The key of a personal message starts with the sender's own id, so takesPart() mainly decides
    // about groups. An empty destination would give "7@", which has the sender as one side, hence
    // the separate isEmpty() test below.
    const QString key = inGroup ? group : own + u'@' + other;
    if (other.isEmpty() || !takesPart(own, key))
        throw ServiceException(REFUSED_CODE, REFUSED);
    // The counter is shared with the replies in fileRepliesOwed(), so ids don't repeat between the
    // two; the samples use the prefix "s" instead.
    const QString id = QStringLiteral("c%1").arg(m_nextChat++);
    const double now = rt::Date::currentTime();
    const rt::Value stored =
        createChat(id, own, other, text(message.get(QStringLiteral("content"))), now, inGroup ? group : QString());
    // Must happen before touchEntry(), which copies contentType and name from the stored message.
    // The contentType sent replaces the default from createChat(), and a field that was not sent
    // becomes empty text. Other fields of the client's record are dropped.
    for (const QString field : {QStringLiteral("contentType"), QStringLiteral("contentURL"), QStringLiteral("name")})
        stored.set(field, rt::Value(text(message.get(field))));
    m_histories[normalised(key)].append(stored);
    // The sender's own entry gets 0 unread: having just written, the sender is taken to have read
    // the conversation.
    const rt::Value entry = touchEntry(own, stored, other, 0);
    if (inGroup) {
        const rt::Value found = m_groups.value(group, rt::Value::null());
        const auto members = found.isNullish() ? nullptr : found.get(QStringLiteral("children")).as<rt::Array>();
        // Each member but the sender gets one more unread under the group's id. When "7" writes to
        // "g1", the inbox of "9" gets an entry with destination "g1", and "7" is skipped because
        // its entry was updated above.
        for (const rt::Value& member : members ? members->items() : rt::ValueList())
            if (text(member.get(QStringLiteral("id"))) != own)
                touchEntry(text(member.get(QStringLiteral("id"))), stored, group, 1);
    } else {
        // The two sides see the conversation mirrored: for a message from "7" to "9", the entry of
        // "7" has destination "9" and the entry of "9" has destination "7".
        touchEntry(other, stored, own, 1);
        if (other == SAMPLE_CONTACT_ID)
            m_repliesOwed.append(own);
    }
    return rt::Value(
        rt::PlainObject::create({{QStringLiteral("chatId"), rt::Value(id)}, {QStringLiteral("message"), entry}}));
}

// Finds the owner's entry by its destination, or makes one, then brings it up to date with the
// message. An unread value above 0 is added to the count, so 1 becomes 2 with another message; 0
// resets the count and marks the entry read.
rt::Value ChatDestination::touchEntry(const QString& owner, const rt::Value& message, const QString& other, int unread)
{
    const double stamp = message.get(QStringLiteral("sendTime")).as<rt::Date>()->time();
    QList<rt::Value>& inbox = m_inboxes[owner];
    rt::Value entry = rt::Value::null();
    for (qsizetype i = 0; i < inbox.size(); ++i)
        if (text(inbox.at(i).get(QStringLiteral("destination"))) == other) {
            // Takes the entry out so that the append at the end moves it rather than doubling it.
            // The loop must stop here, as the remaining indexes have shifted.
            entry = inbox.takeAt(i);
            break;
        }
    if (entry.isNullish()) {
        // The id is built from owner and destination, for example "e7-9". The count starts at 0
        // because the unread messages are added below.
        entry = createEntry(QStringLiteral("e%1-%2").arg(owner, other), text(message.get(QStringLiteral("type"))),
                            other, text(message.get(QStringLiteral("name"))), stamp, 0);
        entry.set(QStringLiteral("owner"), rt::Value(owner));
    }
    const int unreadBefore = static_cast<int>(entry.get(QStringLiteral("unreadCount")).toNumber());
    entry.set(QStringLiteral("unreadCount"), rt::Value(unread > 0 ? unreadBefore + unread : 0));
    entry.set(QStringLiteral("received"), rt::Value(unread > 0 ? QStringLiteral("0") : QStringLiteral("1")));
    entry.set(QStringLiteral("sendTimestamp"), rt::Value(stamp));
    entry.set(QStringLiteral("sendDate"), rt::Value(rt::Date::create(stamp)));
    entry.set(QStringLiteral("lastMessageId"), message.get(QStringLiteral("id")));
    entry.set(QStringLiteral("client"), message.get(QStringLiteral("client")));
    entry.set(QStringLiteral("content"), message.get(QStringLiteral("content")));
    entry.set(QStringLiteral("contentType"), message.get(QStringLiteral("contentType")));
    inbox.append(entry);
    return entry;
}

// removeOne() takes out a single occurrence and returns false when none is left, so the loop files
// one reply per message sent: two messages to the contact give two replies and raise the unread
// count by 2. The reply is built directly rather than through save(), which would demand a session
// of the contact.
void ChatDestination::fileRepliesOwed(const QString& owner)
{
    while (m_repliesOwed.removeOne(owner)) {
        const rt::Value reply = createChat(QStringLiteral("c%1").arg(m_nextChat++), SAMPLE_CONTACT_ID, owner,
                                           SAMPLE_REPLY, rt::Date::currentTime());
        reply.set(QStringLiteral("name"), rt::Value(SAMPLE_CONTACT_NAME));
        m_histories[normalised(owner + u'@' + SAMPLE_CONTACT_ID)].append(reply);
        touchEntry(owner, reply, SAMPLE_CONTACT_ID, 1);
    }
}

// Guarantees a non-empty id by throwing otherwise. The comparisons with message fields rely on
// this, since a missing field also reads as empty and would match an empty id.
QString ChatDestination::personOf(const Session& session) const
{
    const rt::Value person = m_persons.personOf(session);
    const QString id = person.isNullish() ? QString() : text(person.get(QStringLiteral("id")));
    if (id.isEmpty())
        throw ServiceException(REFUSED_CODE, REFUSED);
    return id;
}

// A call that names no owner is refused as well, because the missing field reads as empty and
// differs from the session's id.
QString ChatDestination::ownerOf(const rt::ValueList& arguments, const Session& session) const
{
    const QString own = personOf(session);
    if (text(rt::argumentOr(arguments, 0, rt::Value::null()).get(QStringLiteral("owner"))) != own)
        throw ServiceException(REFUSED_CODE, REFUSED);
    return own;
}

// Keeps entries strictly newer than the bound and sorts them newest first: with stamps 10, 30, 20
// and a bound of 10 the result is 30, 20. The stable sort leaves entries with equal stamps in the
// order they were filed.
rt::Value ChatDestination::entries(const QString& owner, double newerThan) const
{
    QList<rt::Value> found;
    for (const rt::Value& entry : m_inboxes.value(owner))
        if (entry.get(QStringLiteral("sendTimestamp")).toNumber() > newerThan)
            found.append(entry);
    std::stable_sort(found.begin(), found.end(), [](const rt::Value& a, const rt::Value& b) {
        return a.get(QStringLiteral("sendTimestamp")).toNumber() > b.get(QStringLiteral("sendTimestamp")).toNumber();
    });
    return rt::Value(rt::Array::create(rt::ValueList(found.cbegin(), found.cend())));
}

// Returns the full record, members included, once the person is found among them. An unknown group
// has no member list and falls through to the same fault as a group the person is not in.
rt::Value ChatDestination::group(const rt::ValueList& arguments, const Session& session) const
{
    const QString own = personOf(session);
    const rt::Value found = m_groups.value(rt::textArgument(arguments, 0), rt::Value::null());
    const auto members = found.isNullish() ? nullptr : found.get(QStringLiteral("children")).as<rt::Array>();
    if (members)
        for (const rt::Value& member : members->items())
            if (text(member.get(QStringLiteral("id"))) == own)
                return found;
    throw ServiceException(REFUSED_CODE, REFUSED);
}

} // namespace devserver
