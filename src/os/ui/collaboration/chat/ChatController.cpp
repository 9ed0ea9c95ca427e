/*
 * Runs a chat conversation: loads its history, shows it page by page, and sends, forwards and
 * removes messages. Remote work goes through call(), whose handlers update the records and then
 * raise action events. Messages live in two places, the recorder with the stored history and
 * m_chats with the part on show, so a change often has to reach both. getChats() sets the recorder
 * before it asks the server, because the answer is stored there and fetch() cuts its pages from
 * it. In m_offset, -1 means no page taken yet and 0 means nothing older is left.
 */
#include "os/ui/collaboration/chat/ChatController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/chat/ChatService.h"
#include "os/ui/collaboration/chat/model/ChatModel.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/util/Changes.h"
#include "os/ui/window/Notice.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/WeakRef.h"
#include "rt/log/Log.h"

namespace os::ui::collaboration::chat {

using kernel::event::ActionEvent;
using kernel::event::CommandEvent;
using message::MessageController;
using message::vo::TbMessageVO;
using message::vo::TbMessageVOPtr;
using model::ChatModel;
using os::ui::util::Changes;
using vo::TbChatMessageVO;
using vo::TbChatMessageVOPtr;

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ChatController"));
    return l;
}

// Turns label and value pairs into records, keeping their order. The texts must end in a null
// character, since fromUtf16() is given no length.
rt::ArrayPtr menu(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries)
{
    rt::ValueList items;
    for (const auto& [label, value] : entries)
        items.push_back(
            rt::Value(rt::PlainObject::create({{QStringLiteral("label"), rt::Value(QString::fromUtf16(label))},
                                               {QStringLiteral("value"), rt::Value(QString::fromUtf16(value))}})));
    return rt::Array::create(std::move(items));
}

// Null and undefined become an empty text, so callers can rely on isEmpty() to find a missing
// value.
QString textOf(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// A field of a record, typed or plain, as text.
QString fieldOf(const rt::Value& record, const QString& name)
{
    const auto object = record.as<rt::Object>();
    // Anything that is not an object gives an empty text, so callers may pass a null record.
    return object ? textOf(object->readProperty(name)) : QString();
}

QString idOf(const rt::Value& record)
{
    return fieldOf(record, QStringLiteral("id"));
}

// Confirms a message with one item of a "saveChat" or "saveChats" reply.
TbMessageVOPtr confirm(const TbChatMessageVOPtr& message, const rt::Value& reply)
{
    // Stays null when the reply is no object or its "message" is of another type; callers then
    // skip the inbox update.
    const TbMessageVOPtr entry = reply.isObject() ? reply.get(QStringLiteral("message")).as<TbMessageVO>() : nullptr;
    // The send state is "0" from prepareSend() or forward(), "1" once confirmed here, and "2"
    // after a fault in send().
    message->setSendState(QStringLiteral("1"));
    message->setId(reply.isObject() ? textOf(reply.get(QStringLiteral("chatId"))) : QString());
    if (entry)
        message->setSendTime(entry->sendDate());
    return entry;
}

} // namespace

RT_DEFINE_CLASS(ChatController, "os.ui.collaboration.chat::ChatController", b)
{
    // The offset and size have a getter only, so they can be read by name but not written.
    b.base<mvc::controller::Controller>()
        .property("userChatRecorders", &ChatController::userChatRecorders, &ChatController::setUserChatRecorders)
        .property("chats", &ChatController::chats, &ChatController::setChats)
        .property("messageLocationId", &ChatController::messageLocationId, &ChatController::setMessageLocationId)
        .property("offset", &ChatController::offset)
        .property("size", &ChatController::size)
        .method("fetch", &ChatController::fetch)
        .method("addNewChatMessage", &ChatController::addNewChatMessage)
        .method("getPrepareSendItem", &ChatController::getPrepareSendItem);
}

// Each call builds a new array, so a caller that changes its menu does not affect another's.
rt::ArrayPtr ChatController::TEXT_MENU_ITEMS()
{
    return menu({{u"复制", u"copyItem"}, {u"转发", u"forward"}, {u"删除", u"remove"}, {u"更多", u"more"}});
}

rt::ArrayPtr ChatController::MEDIA_MENU_ITEMS()
{
    return menu({{u"转发", u"forward"}, {u"删除", u"remove"}, {u"更多", u"more"}});
}

rt::ArrayPtr ChatController::DEFAULT_MENU_ITEMS()
{
    return menu({{u"删除", u"remove"}, {u"更多", u"more"}});
}

ChatController::ChatController(const rt::Value& view, const rt::Value& model) : Controller(view, model) {}

ChatController::~ChatController() = default;

void ChatController::setUserChatRecorders(const model::ChatRecordersPtr& value)
{
    Changes::propertyChange(*this, m_userChatRecorders, value, QStringLiteral("userChatRecorders"));
}

void ChatController::setChats(const rt::ArrayCollectionPtr& value)
{
    Changes::propertyChange(*this, m_chats, value, QStringLiteral("chats"));
}

void ChatController::setMessageLocationId(const QString& value)
{
    Changes::propertyChange(*this, m_messageLocationId, value, QStringLiteral("messageLocationId"));
}

// Items of other types are left out, so a position in this list need not be the same position in
// m_chats.
QList<TbChatMessageVOPtr> ChatController::shownChats() const
{
    QList<TbChatMessageVOPtr> shown;
    if (m_chats)
        for (int i = 0; i < m_chats->length(); ++i)
            if (auto message = m_chats->getItemAt(i).as<TbChatMessageVO>())
                shown.append(std::move(message));
    return shown;
}

// Accepts an array or a list and keeps the order. Any other value, null included, gives an empty
// result, and items of another type are dropped.
QList<TbChatMessageVOPtr> ChatController::messagesOf(const rt::Value& list)
{
    QList<TbChatMessageVOPtr> messages;
    const auto add = [&messages](const rt::Value& value) {
        if (auto message = value.as<TbChatMessageVO>())
            messages.append(std::move(message));
    };
    if (const auto array = list.as<rt::Array>())
        for (const rt::Value& value : array->items())
            add(value);
    else if (const auto items = list.as<rt::IList>())
        for (int i = 0; i < items->length(); ++i)
            add(items->getItemAt(i));
    return messages;
}

// A personal chat is named by both sides, the user first: user 7 writing to 12 gives "7@12". Other
// chat types use the destination's id alone, here "12".
QString ChatController::conversationKey(const rt::Value& destination, const QString& chatType)
{
    if (chatType == PERSONAL_CHAT)
        return util::UcUtil::personId(util::UcUtil::userPerson()) + u'@' + idOf(destination);
    return idOf(destination);
}

// Starts a remote operation and routes its answer to one of two handlers, either of which may be
// null. The handlers receive the controller as an argument, so they have no need to capture it.
void ChatController::call(const QString& operation, const rt::ValueList& arguments, Answer result, Answer fault,
                          const QString& waitingText)
{
    // The service is made on the first call and kept for later ones.
    if (!m_service)
        m_service = rt::make<ChatService>();
    const rpc::IOperationPtr call = m_service->invoke(operation, arguments);
    // When no operation could be started, neither handler runs.
    if (!call)
        return;
    if (!waitingText.isEmpty())
        call->showWaitingWindow(waitingText);
    // The answer may come after the controller is gone. A weak reference lets it go, and the
    // listener then ignores the answer; the lock keeps it alive while a handler runs.
    const rt::WeakRef<ChatController> self(this);
    const auto answered = rt::Listener::function([self, result, fault](const rt::EventPtr& event) {
        const auto guard = self.lock();
        const auto answer = std::dynamic_pointer_cast<CommandEvent>(event);
        if (!guard || !answer)
            return;
        // Every command event type other than RESULT goes to the fault handler.
        const Answer& handler = event->type() == CommandEvent::RESULT ? result : fault;
        if (handler)
            handler(*guard.get(), *answer);
    });
    // One listener serves both outcomes, because it tells them apart by the event type.
    call->addOperationListener(answered, answered);
}

void ChatController::raise(const QString& type, const rt::Value& data)
{
    dispatchEvent(rt::make<ActionEvent>(type, data));
}

void ChatController::show(const TbChatMessageVOPtr& message)
{
    if (!m_chats)
        setChats(rt::ArrayCollection::create());
    m_chats->addItem(rt::Value(message));
}

void ChatController::getChats(const rt::Value& destination, const QString& chatType, int offset, int size)
{
    if (!m_chats)
        setChats(rt::ArrayCollection::create());
    const QString id = idOf(destination);
    // A recorder that is already set is kept; otherwise it is looked up by the user's "owner"
    // field and the destination's id.
    if (!m_userChatRecorders) {
        const rt::Value owner = util::UcUtil::userPerson();
        setUserChatRecorders(ChatModel::getInstance().getUserChatRecorder(fieldOf(owner, QStringLiteral("owner")), id));
    }
    const auto inbox = MessageController::getInstance();
    // Opening a conversation updates the state of its inbox entry. Entries with nothing unread are
    // passed over, and the search ends at the first match.
    for (const TbMessageVOPtr& entry : inbox->messages())
        if (entry->unreadCount() > 0 && idOf(entry->objInfo()) == id) {
            inbox->updateRemoteMessageState(entry);
            break;
        }
    getUserChatsFromRemote(destination, chatType, offset, size);
}

// Loads the history into the recorder. Paging for display is done on this side by fetch(), not by
// the server call.
void ChatController::getUserChatsFromRemote(const rt::Value& destination, const QString& chatType, int offset,
                                            int /*size*/)
{
    const rt::Value person = util::UcUtil::userPerson();
    const QString owner = fieldOf(person, QStringLiteral("owner"));
    call(
        QStringLiteral("getChats"),
        {rt::Value(owner), rt::Value(conversationKey(destination, chatType)), rt::Value(chatType), rt::Value(offset),
         rt::Value(0)},
        [](ChatController& self, const CommandEvent& answer) {
            // The recorder must be filled before fetch(), which takes its starting offset from the
            // number of stored messages.
            if (self.m_userChatRecorders)
                self.m_userChatRecorders->setChats(messagesOf(answer.result()));
            self.fetch();
        },
        [](ChatController& self, const CommandEvent& answer) { self.raise(GET_CHATS_FAULT, answer.data()); });
}

// Shows the next older page. The offset counts the stored messages not yet shown, so paging runs
// from the newest back to the oldest.
void ChatController::fetch()
{
    if (m_offset == 0)
        return;
    const QList<TbChatMessageVOPtr> stored =
        m_userChatRecorders ? m_userChatRecorders->chats() : QList<TbChatMessageVOPtr>();
    const bool first = m_offset == -1;
    // With an empty history the offset becomes 0: the event below is still raised, and later calls
    // return at once.
    if (first)
        m_offset = static_cast<int>(stored.size());
    // Remembered now, since it decides both the page size and the event raised at the end.
    const bool locating = !m_messageLocationId.isEmpty();
    int size = PAGE_SIZE;
    if (locating) {
        const int located = ChatModel::getMessageIndex(m_messageLocationId, stored);
        // With offset 25 and the sought message at index 20 the size is 25 - 20 + 2 = 7, which
        // covers indexes 24 down to 18. An unknown id leaves the normal page size.
        if (located >= 0) {
            // The page reaches two messages older than the located one.
            size = m_offset - located + 2;
            // A message well beyond the offset gives no usable size: offset 5 and index 9 make -2,
            // so the normal page is taken.
            if (size <= 0)
                size = PAGE_SIZE;
        }
    }
    m_size = size;
    const QList<TbChatMessageVOPtr> page =
        ChatModel::getInstance().getUserChats(m_userChatRecorders, m_offset - 1, size);
    if (!page.isEmpty()) {
        if (!m_chats)
            setChats(rt::ArrayCollection::create());
        // Inserting at 0, 1, 2 and so on puts the page before what is shown and keeps its order:
        // a, b placed before c gives a, b, c. Inserting each at 0 would reverse the page.
        for (qsizetype i = 0; i < page.size(); ++i)
            m_chats->addItemAt(rt::Value(page.at(i)), static_cast<int>(i));
        util::UcUtil::formatChatMassageData(shownChats());
    }
    // Held at 0 for a last page that is not full: with 5 left and a size of 7 the result would be
    // -2, which would not match the end test at the top.
    m_offset = std::max(0, m_offset - size);
    // The location event belongs to the first page only; later pages raise FETCH_RESULT even when
    // a location was set.
    raise(first ? (locating ? LOCATION_CHATS : GET_CHATS_RESULT) : FETCH_RESULT);
    // Cleared after the event is raised, so the id is still set when dispatch begins, and the next
    // call takes a normal page.
    setMessageLocationId(QString());
}

void ChatController::addNewChatMessage(const QString& chatId)
{
    call(
        QStringLiteral("findChat"), {rt::Value(chatId)},
        [](ChatController& self, const CommandEvent& answer) {
            const TbChatMessageVOPtr message = answer.result().as<TbChatMessageVO>();
            // An answer that is not a chat message is dropped without an event.
            if (!message)
                return;
            // The model and the shown list are updated before the event, so its listeners find the
            // message in place.
            ChatModel::getInstance().addUserChat(message);
            self.show(message);
            self.raise(CHAT_ADD, rt::Value(message));
        },
        [](ChatController& self, const CommandEvent& answer) { self.raise(GET_CHATS_FAULT, answer.data()); });
}

// Builds an unsent message from an upload item and shows it at once, before any server call;
// send() does the sending.
TbChatMessageVOPtr ChatController::prepareSend(const std::shared_ptr<file::vo::UploadFileVO>& item,
                                               const QString& chatType, const rt::Value& destination)
{
    // Callers should test for this null, because send() takes a null message to mean the last one
    // shown.
    if (!item)
        return nullptr;
    auto message = rt::make<TbChatMessageVO>();
    message->setClient(util::UcUtil::personId(util::UcUtil::userPerson()));
    message->setSendState(QStringLiteral("0"));
    if (destination.isObject()) {
        message->setName(fieldOf(destination, QStringLiteral("name")));
        message->setIcon(fieldOf(destination, QStringLiteral("icon")));
    }
    message->setContentURL(item->url());
    message->setContentType(item->type());
    message->setShowDate(false);
    message->setType(chatType);
    // A group message carries the group's id twice, as group id and as destination.
    if (chatType == GROUP_CHAT)
        message->setGroupId(idOf(destination));
    message->setDestination(idOf(destination));
    const QString type = item->type();
    // What the content holds depends on the type: the text of a message, the bare size of a voice
    // item, the formatted size of an image or video, the name of a file. Other types leave it
    // unset.
    if (type == u"message")
        message->setContent(textOf(item->data()));
    else if (type == u"voice")
        message->setContent(rt::Value(item->size()).toString());
    else if (type == u"image" || type == u"video")
        message->setContent(util::UcUtil::formatFileSize(static_cast<std::int64_t>(item->size())));
    else if (type == u"file")
        message->setContent(item->name());
    ChatModel::getInstance().addUserChat(message);
    show(message);
    raise(CHAT_ADD, rt::Value(message));
    return message;
}

void ChatController::send(TbChatMessageVOPtr message, SentCallback result, FaultCallback fault)
{
    if (!message) {
        const QList<TbChatMessageVOPtr> shown = shownChats();
        if (shown.isEmpty())
            return;
        // The captured message is fixed here, so the answer confirms this one even if others have
        // been shown meanwhile.
        message = shown.last();
    }
    call(
        QStringLiteral("saveChat"), {rt::Value(message)},
        [message, result](ChatController& self, const CommandEvent& answer) {
            // Must come before the date test below, which uses the send time set here.
            const TbMessageVOPtr entry = confirm(message, answer.result());
            const QList<TbChatMessageVOPtr> stored =
                self.m_userChatRecorders ? self.m_userChatRecorders->chats() : QList<TbChatMessageVOPtr>();
            // The sent message is taken to be the last one stored, so the one before it is at size
            // - 2: with two stored, index 0. A lone message, or a predecessor without a send time,
            // leaves the date flag as it was.
            if (stored.size() > 1 && stored.at(stored.size() - 2)->sendTimeMs())
                message->setShowDate(util::UcUtil::showChatMessageTime(message->sendTimeMs(),
                                                                       stored.at(stored.size() - 2)->sendTimeMs()));
            if (entry)
                MessageController::getInstance()->updateSelfMessage(entry, 0);
            self.raise(SENT);
            if (result)
                result(message, entry);
        },
        [message, fault](ChatController& self, const CommandEvent& answer) {
            // The message stays in the lists, marked as failed.
            message->setSendState(QStringLiteral("2"));
            self.raise(SENT_FAULT);
            if (fault)
                fault(answer.fault());
        });
}

void ChatController::sendChats(const rt::Value& destination, const QList<TbChatMessageVOPtr>& messages,
                               SentAllCallback result, FaultAllCallback fault)
{
    rt::ValueList list;
    for (const TbChatMessageVOPtr& message : messages)
        list.push_back(rt::Value(message));
    call(
        QStringLiteral("saveChats"), {rt::Value(rt::Array::create(std::move(list)))},
        [destination, messages, result](ChatController&, const CommandEvent& answer) {
            const auto replies = answer.result().as<rt::Array>();
            TbMessageVOPtr last;
            // Replies are matched to messages by position. With three messages and two replies the
            // third is not confirmed and keeps its state.
            for (qsizetype i = 0; i < messages.size(); ++i)
                if (replies && i < replies->length())
                    last = confirm(messages.at(i), replies->at(static_cast<int>(i)));
            // The inbox is updated once for the whole batch, with the entry from the last matched
            // reply.
            if (last)
                MessageController::getInstance()->updateSelfMessage(last, 0);
            if (result)
                result(destination, messages);
        },
        [messages, fault](ChatController&, const CommandEvent& answer) {
            if (fault)
                fault(messages, answer.fault());
        },
        SENDING);
}

// Sends new copies, so the originals keep their own id, state and destination. The copies enter a
// history only after the server has answered.
void ChatController::forward(const rt::Value& destination, const QString& chatType,
                             const QList<TbChatMessageVOPtr>& messages)
{
    QList<TbChatMessageVOPtr> copies;
    for (const TbChatMessageVOPtr& original : messages) {
        auto copy = rt::make<TbChatMessageVO>();
        copy->setClient(util::UcUtil::personId(util::UcUtil::userPerson()));
        copy->setSendState(QStringLiteral("0"));
        copy->setShowDate(false);
        copy->setType(chatType);
        copy->setDestination(idOf(destination));
        if (chatType == GROUP_CHAT)
            copy->setGroupId(idOf(destination));
        if (destination.isObject()) {
            copy->setName(fieldOf(destination, QStringLiteral("name")));
            copy->setIcon(fieldOf(destination, QStringLiteral("icon")));
        }
        copy->setContent(original->content());
        copy->setContentType(original->contentType());
        copy->setContentURL(original->contentURL());
        copies.append(copy);
    }
    // Held weakly so that the callback does not prolong the controller's life.
    const rt::WeakRef<ChatController> self(this);
    sendChats(
        destination, copies,
        [self, chatType](const rt::Value& target, const QList<TbChatMessageVOPtr>& sent) {
            // The recorder is updated before the conversation opens, so a history already loaded
            // includes the forwarded messages by then.
            const auto& recorders = ChatModel::getInstance().getChatRecorders();
            if (recorders)
                for (const model::ChatRecordersPtr& record : *recorders)
                    if (record && record->destination() == idOf(target)) {
                        // A history not loaded yet gets them with its load.
                        if (!record->chats().isEmpty())
                            ChatModel::getInstance().addUserChats(record, sent);
                        break;
                    }
            if (const auto guard = self.lock())
                guard->openConversation(target, chatType);
        },
        [](const QList<TbChatMessageVOPtr>&, const rt::Value&) { window::Notice::show(FORWARD_FAILED); });
}

void ChatController::openConversation(const rt::Value& destination, const QString& chatType)
{
    const QString name = chatType == GROUP_CHAT ? GROUP_CHAT_VIEW : CHAT_VIEW;
    // The screen is found by its registered name. An unknown class, a failed creation or a missing
    // view manager ends in a warning, with nothing opened.
    const rt::Class* cls = rt::ClassRegistry::instance().find(name);
    const auto manager = Surface::viewManager();
    const rt::ObjectPtr view = cls ? cls->newInstance() : nullptr;
    if (!view || !manager) {
        logger().warn(QStringLiteral("no conversation screen {0} to open"), name);
        return;
    }
    // Written before the view is opened, so that it already has its destination.
    view->writeProperty(QStringLiteral("data"), destination);
    manager->open(rt::Value(view), rt::Value(mvc::ViewManager::APPLICATION));
}

// Answers the newest message in the recorder whatever its send state, or null when there is none.
TbChatMessageVOPtr ChatController::getPrepareSendItem() const
{
    if (!m_userChatRecorders || m_userChatRecorders->chats().isEmpty())
        return nullptr;
    return m_userChatRecorders->chats().last();
}

// Removes messages locally first and then asks the server to remove the confirmed ones in a single
// call.
void ChatController::removeMessages(const QList<TbChatMessageVOPtr>& messages)
{
    rt::ValueList ids;
    const auto inbox = MessageController::getInstance();
    for (const TbChatMessageVOPtr& message : messages) {
        if (!message)
            continue;
        ChatModel::getInstance().removeUserChatMessage(message);
        if (m_chats) {
            const int index = m_chats->getItemIndex(rt::Value(message));
            // A negative index means the message is not on show, for instance because its page was
            // never fetched.
            if (index >= 0)
                m_chats->removeItemAt(index);
        }
        // A message the server never confirmed has no id there to remove.
        if (!message->id().isEmpty()) {
            inbox->removeMessageByChatId(message->id());
            ids.push_back(rt::Value(message->id()));
        }
    }
    // With no confirmed message among them the server is not called. No handlers are given, as the
    // local removal does not wait for the answer.
    if (!ids.empty())
        call(QStringLiteral("removeChats"), {rt::Value(rt::Array::create(std::move(ids)))}, nullptr, nullptr);
}

} // namespace os::ui::collaboration::chat
