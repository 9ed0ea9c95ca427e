/*
 * Keeps the chat inbox in memory and refreshes it by polling the server. A full load replaces the
 * list, recounts unread entries and sets the stamp; tick() then sends that stamp with its request,
 * and pollAnswered() splits the reply into notifications, which are counted and announced, and
 * conversation entries, which mergeMessages() puts at the top. m_messages holds the display order
 * and m_byDestination points at the first entry of each destination, so code that changes one has
 * to bring the other in line. The chat total is derived and has to be recomputed after the
 * personal or group counter moves.
 */
#include "os/ui/collaboration/message/MessageController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/message/MessageService.h"
#include "os/ui/collaboration/message/ReceiveMessageAction.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/security/ISecurityManager.h"
#include "os/ui/window/Notice.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/events/TimerEvent.h"

namespace os::ui::collaboration::message {

using vo::TbMessageVO;
using vo::TbMessageVOPtr;

namespace {

std::shared_ptr<MessageController> s_instance;

const QString PHONE = QStringLiteral("phone");
const QString VIDEO_PHONE_CALL = QStringLiteral("videoPhoneCall");
const QString READ = QStringLiteral("1");

// A call is told by its content type, not by its entry type, so an entry of a personal chat can be
// a call as well.
bool isCall(const QString& contentType)
{
    return contentType == PHONE || contentType == VIDEO_PHONE_CALL;
}

// The `id` of an entry's conversation record.
QString conversationId(const TbMessageVO& entry)
{
    // The local value has to outlive the raw pointer taken from it on the next line.
    const rt::Value record = entry.objInfo();
    const auto* object = record.as<rt::Object>().get();
    const rt::Value id = object ? object->readProperty(QStringLiteral("id")) : rt::Value::null();
    return id.isNullish() ? QString() : id.toString();
}

} // namespace

RT_DEFINE_CLASS(MessageController, "os.ui.collaboration.message::MessageController", b)
{
    // These names must match the strings the counter setters and announceMessages() pass on, or a
    // listener would hear of a property it cannot read.
    b.base<rt::EventDispatcher>()
        .property("messages", &MessageController::messagesValue, &MessageController::setMessagesValue)
        .property("pesonalChatUnReadCount", &MessageController::pesonalChatUnReadCount,
                  &MessageController::setPesonalChatUnReadCount)
        .property("groupChatUnReadCount", &MessageController::groupChatUnReadCount,
                  &MessageController::setGroupChatUnReadCount)
        .property("callUnReadCount", &MessageController::callUnReadCount, &MessageController::setCallUnReadCount)
        .property("notifyMessageUnReadCount", &MessageController::notifyMessageUnReadCount,
                  &MessageController::setNotifyMessageUnReadCount)
        .property("chatMessageUnReadCount", &MessageController::chatMessageUnReadCount,
                  &MessageController::setChatMessageUnReadCount)
        .property("timerIntever", &MessageController::timerIntever, &MessageController::setTimerIntever)
        .property("shakeEnabled", &MessageController::shakeEnabled, &MessageController::setShakeEnabled)
        .property("ringingEnabled", &MessageController::ringingEnabled, &MessageController::setRingingEnabled)
        .method("startMonitor", &MessageController::startMonitor)
        .method("stopMonitor", &MessageController::stopMonitor)
        .method("getLastMessage", &MessageController::getLastMessage)
        .method("removeMessages", &MessageController::removeMessages)
        .method("removeMessageByChatId", &MessageController::removeMessageByChatId);
}

MessageController::MessageController() = default;

MessageController::~MessageController()
{
    // The loop holds a running timer itself, so letting go of m_timer alone would not end the
    // ticks.
    if (m_timer)
        m_timer->stop();
}

std::shared_ptr<MessageController> MessageController::getInstance()
{
    if (!s_instance) {
        s_instance = rt::make<MessageController>();
        // The callback ends polling before it drops the static reference. With s_instance empty
        // again, the next getInstance() makes a new controller and registers a new callback.
        rt::Singletons::onCreated([] {
            if (s_instance)
                s_instance->stopMonitor();
            s_instance.reset();
        });
    }
    return s_instance;
}

// A value that is neither an array nor a list, null included, gives an empty result, which
// setMessagesValue() turns into an emptied inbox.
QList<TbMessageVOPtr> MessageController::entriesOf(const rt::Value& list)
{
    QList<TbMessageVOPtr> entries;
    const auto add = [&entries](const rt::Value& item) {
        if (const auto entry = item.as<TbMessageVO>())
            entries.append(entry);
    };
    if (const auto array = list.as<rt::Array>()) {
        entries.reserve(static_cast<qsizetype>(array->items().size()));
        for (const rt::Value& item : array->items())
            add(item);
    } else if (const auto items = list.as<rt::IList>()) {
        for (int i = 0; i < items->length(); ++i)
            add(items->getItemAt(i));
    }
    return entries;
}

// The array is new on each call but its items stand for the entries held here, so changing the
// array leaves the inbox alone while changing an entry does not.
rt::Value MessageController::messagesValue() const
{
    rt::ValueList items;
    items.reserve(static_cast<std::size_t>(m_messages.size()));
    for (const TbMessageVOPtr& entry : m_messages)
        items.push_back(entry->toValue());
    return rt::Value(rt::Array::create(std::move(items)));
}

void MessageController::setMessagesValue(const rt::Value& list)
{
    setMessages(entriesOf(list));
}

void MessageController::setMessages(const QList<TbMessageVOPtr>& list)
{
    // The load adds each entry's count to the counters, so they have to start from 0 or a second
    // load would count on top of the first.
    setPesonalChatUnReadCount(0);
    setGroupChatUnReadCount(0);
    setCallUnReadCount(0);
    setChatMessageUnReadCount(0);
    // An empty load leaves the stamp as it is, and announces the list only if there was something
    // to clear.
    if (list.isEmpty()) {
        const bool changed = !m_messages.isEmpty();
        m_messages.clear();
        m_byDestination.clear();
        if (changed)
            announceMessages();
        return;
    }
    // Read from the unfiltered list, so a leading notification can supply the stamp although it is
    // not kept. The empty case has returned above, which first() relies on.
    setLastMessageDate(list.first()->sendTimestamp(), true);
    QList<TbMessageVOPtr> kept;
    kept.reserve(list.size());
    for (const TbMessageVOPtr& entry : list) {
        // This comes before the counting below, so a finished call adds 0 whatever unread count it
        // arrived with.
        if (isCall(entry->contentType()) && entry->state() == READ) {
            entry->setReceived(READ);
            entry->setUnreadCount(0);
        }
        // A personal entry with 2 unread, a group entry with 3 and a notification with 1 give
        // counters of 2 and 3, add 1 to the notification counter, keep two entries and make the
        // chat total 5.
        updateMessageUnReadCount(entry->type(), entry->contentType(), entry->unreadCount());
        if (entry->type() != NOTIFY_MESSAGE)
            kept.append(entry);
    }
    m_messages = std::move(kept);
    m_byDestination.clear();
    // insert() keeps the last one: the first entry of each destination wins.
    for (auto it = m_messages.crbegin(); it != m_messages.crend(); ++it)
        m_byDestination.insert((*it)->destination(), *it);
    updateChatCount();
    announceMessages();
}

void MessageController::announceMessages()
{
    // Building the list value copies the whole inbox into an array, so it is done only when
    // someone listens.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), rt::Value(QStringLiteral("messages")),
                                                                 rt::Value::null(), messagesValue()));
}

// The field goes in by reference and is not assigned here: the notifier gets the field, the new
// value and the property name together.
void MessageController::setCounter(int& counter, int value, const QString& name)
{
    rt::PropertyNotifier::propertyChange(*this, counter, value, name);
}

void MessageController::setPesonalChatUnReadCount(int value)
{
    setCounter(m_pesonalChatUnReadCount, value, QStringLiteral("pesonalChatUnReadCount"));
}

void MessageController::setGroupChatUnReadCount(int value)
{
    setCounter(m_groupChatUnReadCount, value, QStringLiteral("groupChatUnReadCount"));
}

void MessageController::setCallUnReadCount(int value)
{
    setCounter(m_callUnReadCount, value, QStringLiteral("callUnReadCount"));
}

void MessageController::setNotifyMessageUnReadCount(int value)
{
    setCounter(m_notifyMessageUnReadCount, value, QStringLiteral("notifyMessageUnReadCount"));
}

void MessageController::setChatMessageUnReadCount(int value)
{
    setCounter(m_chatMessageUnReadCount, value, QStringLiteral("chatMessageUnReadCount"));
}

// The entry type is tested before the content type, so a "phone" entry of type "personalChat"
// counts as personal. Only a call outside both chat kinds reaches the call counter.
int* MessageController::counterOf(const QString& type, const QString& contentType)
{
    if (type == PERSONAL_CHAT)
        return &m_pesonalChatUnReadCount;
    if (type == GROUP_CHAT)
        return &m_groupChatUnReadCount;
    if (isCall(contentType))
        return &m_callUnReadCount;
    if (type == NOTIFY_MESSAGE)
        return &m_notifyMessageUnReadCount;
    return nullptr;
}

// `count` is a difference, negative to take away: 5 with -2 becomes 3. The pointer only selects
// the setter, so the change goes through the notifier; a null pointer matches none and the count
// is dropped. The chat total is left to the caller.
void MessageController::updateMessageUnReadCount(const QString& type, const QString& contentType, int count)
{
    int* counter = counterOf(type, contentType);
    if (counter == &m_pesonalChatUnReadCount)
        setPesonalChatUnReadCount(*counter + count);
    else if (counter == &m_groupChatUnReadCount)
        setGroupChatUnReadCount(*counter + count);
    else if (counter == &m_callUnReadCount)
        setCallUnReadCount(*counter + count);
    else if (counter == &m_notifyMessageUnReadCount)
        setNotifyMessageUnReadCount(*counter + count);
}

// With 2000 held, a poll reply stamped 1500 or 2000 changes nothing and writes no settings, while
// a load stamped 1500 is taken.
void MessageController::setLastMessageDate(double stamp, bool load)
{
    // A poll reply older than what was seen (an answer overtaken by a later
    // one) must not send the next poll back for entries already merged.
    if (!load && stamp <= m_lastMessageDate)
        return;
    m_lastMessageDate = stamp;
    // Without a persistence manager the stamp lives in memory only, which is enough for polling.
    if (const auto settings = Surface::persistenceManager()) {
        settings->setProperty(LAST_MESSAGE_DATE_KEY, rt::Value(stamp));
        settings->save();
    }
}

void MessageController::startMonitor()
{
    // A second start replaces the running timer instead of adding one. The interval is read here,
    // so a new `timerIntever` takes effect at the next start.
    stopMonitor();
    m_timer = rt::make<rt::Timer>(m_timerIntever);
    m_timer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &MessageController::tick));
    m_timer->start();
}

// Only the timer ends here. A poll already sent stays out and its reply is still merged; dispose()
// calls dropPoll() for that reason.
void MessageController::stopMonitor()
{
    if (const auto timer = std::exchange(m_timer, nullptr)) {
        timer->stop();
        // The listener has to name the same object and method as the one startMonitor() added.
        timer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &MessageController::tick));
    }
}

void MessageController::tick(const rt::EventPtr&)
{
    // One poll at a time: a slow server would otherwise pile up requests
    // that all ask for the same entries.
    if (m_polling)
        return;
    // Checked at each tick, so the timer may run before sign-in and polling begins by itself once
    // there is a user.
    const auto security = Surface::securityManager();
    const rt::Value person = util::UcUtil::userPerson();
    if (!security || !security->authenticated() || person.isNullish())
        return;
    if (!m_service)
        m_service = rt::make<MessageService>();
    // The stamp is -1 until a load or a reply has set it.
    const auto filter = rt::PlainObject::create({{QStringLiteral("owner"), rt::Value(util::UcUtil::personId(person))},
                                                 {QStringLiteral("sendTimestamp"), rt::Value(m_lastMessageDate)}});
    const rpc::IOperationPtr call =
        m_service->invoke(QStringLiteral("getNewMessages"), {rt::Value(filter), rt::Value(0), rt::Value(0)});
    // m_polling is still false here, so the next tick tries again.
    if (!call)
        return;
    // Set before the listeners are added: should an answer arrive during that call, dropPoll()
    // clears both, whereas setting them afterwards would block all later ticks.
    m_polling = true;
    m_poll = call;
    const rt::Listener answered(this, &MessageController::pollAnswered);
    // One handler serves all the filled slots, so an outcome other than a result also ends the
    // poll.
    call->addOperationListener(answered, answered, {}, answered, answered);
}

void MessageController::dropPoll()
{
    m_polling = false;
    if (const auto call = std::exchange(m_poll, nullptr)) {
        const rt::Listener answered(this, &MessageController::pollAnswered);
        // The arguments repeat those of addOperationListener() in tick(); the two calls have to
        // change together.
        call->removeOperationListener(answered, answered, {}, answered, answered);
    }
}

void MessageController::pollAnswered(const rt::EventPtr& event)
{
    // Done before the answer is looked at, so that a failed or empty one also frees the next tick.
    dropPoll();
    const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
    // The stamp stays put on this path, so the next poll asks again from the same point.
    if (!answer || event->type() != kernel::event::CommandEvent::RESULT)
        return;
    const QList<TbMessageVOPtr> reply = entriesOf(answer->result());
    if (reply.isEmpty())
        return;
    QList<TbMessageVOPtr> notifications;
    QList<TbMessageVOPtr> conversations;
    for (const TbMessageVOPtr& entry : reply)
        (entry->type() == NOTIFY_MESSAGE ? notifications : conversations).append(entry);
    if (!notifications.isEmpty()) {
        // Each notification counts as one, whatever its own unread count: 2 held and 3 new make 5.
        setNotifyMessageUnReadCount(m_notifyMessageUnReadCount + static_cast<int>(notifications.size()));
        window::Notice::show(NEW_NOTIFICATION);
        dispatchEvent(rt::make<kernel::event::ActionEvent>(NEW_MESSAGES, rt::Value(NOTIFY_MESSAGE)));
    }
    if (!conversations.isEmpty()) {
        // Merged before the event goes out, so its listeners find the new entries and counters in
        // place.
        mergeMessages(conversations);
        dispatchEvent(rt::make<kernel::event::ActionEvent>(NEW_MESSAGES, rt::Value(CHAT_MESSAGE)));
    }
    // The first entry of the whole reply gives the stamp, whichever kind it is; the others are not
    // compared.
    setLastMessageDate(reply.first()->sendTimestamp(), false);
}

void MessageController::mergeMessages(const QList<TbMessageVOPtr>& entries)
{
    for (const TbMessageVOPtr& entry : entries) {
        // The lookup uses the id of the conversation's record, while the index is keyed by
        // destination. The two can differ, which is why the destinations are compared below. An
        // unknown id yields null and the entry simply goes in as new.
        if (const TbMessageVOPtr held = m_byDestination.value(conversationId(*entry))) {
            // The new entry takes the held one's place in the index at once:
            // no search for another entry of that conversation.
            if (held->destination() == entry->destination())
                m_messages.removeOne(held);
            else
                remove(held);
        }
        insertAtTop(entry);
        // An entry adds exactly 1 when it arrives as not received; its own unread count is not
        // used here.
        if (entry->received() == QStringLiteral("0"))
            updateMessageUnReadCount(entry->type(), entry->contentType(), 1);
    }
    updateChatCount();
}

void MessageController::insertAtTop(const TbMessageVOPtr& entry)
{
    m_messages.prepend(entry);
    // Overwriting is right because the entry now stands before any other of its destination.
    m_byDestination.insert(entry->destination(), entry);
}

void MessageController::remove(const TbMessageVOPtr& entry)
{
    // Entries are compared by pointer, so an equal copy is not found, and the index then stays
    // untouched.
    if (!m_messages.removeOne(entry))
        return;
    reindex(entry->destination());
}

// Searches from the top, since the index must name the first entry. When none is left the key goes
// too, or the index would keep a removed entry alive and a merge would find it.
void MessageController::reindex(const QString& destination)
{
    for (const TbMessageVOPtr& entry : std::as_const(m_messages))
        if (entry->destination() == destination) {
            m_byDestination.insert(destination, entry);
            return;
        }
    m_byDestination.remove(destination);
}

std::shared_ptr<ReceiveMessageAction> MessageController::receiveAction()
{
    if (!m_receiveAction)
        m_receiveAction = rt::make<ReceiveMessageAction>();
    return m_receiveAction;
}

// Moves an entry to the top as read, replacing the listed one with the same id. `count` is added
// to that one's counter, so a caller passes a negative number to take unread messages off.
void MessageController::updateSelfMessage(const TbMessageVOPtr& entry, int count)
{
    if (!entry)
        return;
    // updateRemoteMessageState() has marked its entry read before it calls here, so this request
    // is skipped and the server is told once.
    if (entry->received() != READ) {
        const auto action = rt::make<ReceiveMessageAction>();
        action->setContext(rt::Value(rt::Array::create({rt::Value(entry->id())})));
        action->execute();
    }
    TbMessageVOPtr held;
    // Matched by id because `entry` may be another object than the one listed.
    for (const TbMessageVOPtr& candidate : std::as_const(m_messages))
        if (candidate->id() == entry->id()) {
            held = candidate;
            break;
        }
    if (held) {
        entry->setUnreadCount(0);
        entry->setReceived(READ);
        remove(held);
        insertAtTop(entry);
        // The kind is taken from the entry that was listed, as that is the one counted before.
        updateMessageUnReadCount(held->type(), held->contentType(), count);
    } else {
        // Nothing was listed under this id, so `count` is not applied.
        insertAtTop(entry);
    }
    updateChatCount();
}

void MessageController::updateRemoteMessageState(const TbMessageVOPtr& entry)
{
    if (!entry || entry->received() == READ)
        return;
    // Taken before the count is cleared below. With 3 unread and a group counter of 7, -3 is
    // passed on and 4 remain.
    const int unread = entry->unreadCount();
    entry->setReceived(READ);
    entry->setUnreadCount(0);
    updateSelfMessage(entry, -unread);
    const auto action = receiveAction();
    action->setContext(rt::Value(rt::Array::create({rt::Value(entry->id())})));
    action->execute();
}

TbMessageVOPtr MessageController::getLastMessage() const
{
    return m_messages.isEmpty() ? nullptr : m_messages.first();
}

void MessageController::removeMessages(const QString& destination)
{
    m_messages.removeIf([&](const TbMessageVOPtr& entry) { return entry->destination() == destination; });
    // No reindex() is needed, because no entry of this destination is left.
    m_byDestination.remove(destination);
}

void MessageController::removeMessageByChatId(const QString& chatId)
{
    // Entries without a chat id are not all "that" message.
    if (chatId.isEmpty())
        return;
    // Destinations are collected first and reindexed after the removal, since reindex() walks the
    // same list. One listed twice only repeats the search.
    QList<QString> touched;
    m_messages.removeIf([&](const TbMessageVOPtr& entry) {
        if (entry->lastMessageId() != chatId)
            return false;
        touched.append(entry->destination());
        return true;
    });
    for (const QString& destination : std::as_const(touched))
        reindex(destination);
}

void MessageController::dispose(bool signOut)
{
    stopMonitor();
    // A poll still out would fill the emptied inbox, and a room shown again
    // would then find it filled and start no poll.
    dropPoll();
    // Takes the empty path of the load, which leaves the notification counter and the stamp alone.
    // Unless the user signs out, a later start therefore polls on from the same stamp.
    setMessages({});
    if (!signOut)
        return;
    setNotifyMessageUnReadCount(0);
    // Assigned directly, because setLastMessageDate() would store -1 as a number where the setting
    // has to be cleared.
    m_lastMessageDate = -1;
    if (const auto settings = Surface::persistenceManager()) {
        settings->setProperty(LAST_MESSAGE_DATE_KEY, rt::Value::null());
        settings->save();
    }
}

} // namespace os::ui::collaboration::message
