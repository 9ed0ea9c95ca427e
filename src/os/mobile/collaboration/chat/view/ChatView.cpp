/*
 * Runs one conversation screen: it loads and shows the messages, sends texts and files, and takes
 * in arrivals from the shared inbox. Texts wait in m_pending for a short delay before the chat
 * controller sends them, while a file is uploaded first and its message sent when the upload
 * completes. The message's local id links an upload's events back to its message. Activation
 * starts the inbox listening and closing or destruction ends it; texts still waiting are sent
 * early when the view leaves the stage or is destroyed. Scrolling is put off to a later loop turn
 * and forces a layout before measuring.
 */
#include "os/mobile/collaboration/chat/view/ChatView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/StringUtils.h"
#include "os/mobile/test/FileUploadController.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/ChatInputController.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/view/ChatInput.h"
#include "os/ui/collaboration/chat/view/ChatList.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/file/vo/UploadFileVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/person/vo/TbPersonVO.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/storage/File.h"
#include "tk/core/LayoutManager.h"
#include "tk/events/ComponentEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/events/StateChangeEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/navigators/View.h"
#include "tk/states/State.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>

namespace os::mobile::collaboration::chat::view {

using ui::collaboration::chat::ChatController;
using ui::collaboration::chat::ChatEditManager;
using ui::collaboration::chat::view::ChatContentDisplay;
using ui::collaboration::chat::view::ChatInput;
using ui::collaboration::chat::view::ChatList;
using ui::collaboration::chat::vo::TbChatMessageVO;
using ui::collaboration::message::MessageController;
using ui::collaboration::message::vo::TbMessageVO;
using TbChatMessageVOPtr = std::shared_ptr<TbChatMessageVO>;

RT_DEFINE_CLASS(ChatView, "os.mobile.collaboration.chat.view::ChatView", b)
{
    b.base<ui::template_::flat::SubView>()
        .property("destination", &ChatView::destination)
        .property("chatType", &ChatView::chatType, &ChatView::setChatType)
        .property("chatController", &ChatView::chatController)
        .property("chatEditManager", &ChatView::chatEditManager)
        .property("fileUploadController", &ChatView::fileUploadController)
        .property("conversationList", &ChatView::conversationList)
        .property("messageInput", &ChatView::messageInput)
        .method("subview1_viewActivateHandler", &ChatView::subview1_viewActivateHandler)
        .method("navigationBtn_clickHandler", &ChatView::navigationBtn_clickHandler)
        .method("editBtn_removeItemHandler", &ChatView::editBtn_removeItemHandler)
        .method("editBtn_forwardHandler", &ChatView::editBtn_forwardHandler);
}

namespace {

QString idOf(const rt::Value& record)
{
    // A non-object, a missing id and a null id all give an empty string, which conversationEntry
    // takes as "no identity".
    const rt::Value id = record.isObject() ? record.get(QStringLiteral("id")) : rt::Value::null();
    return id.isNullish() ? QString() : id.toString();
}

} // namespace

ChatView::ChatView()
    : m_chatController(rt::make<ChatController>()),
      m_chatEditManager(rt::make<ChatEditManager>()),
      m_fileUploadController(rt::make<test::FileUploadController>()),
      m_conversationList(rt::make<ChatList>()),
      m_messageInput(rt::make<ChatInput>())
{
    setStyleName(rt::Value(WHITE_VIEW));
    setPercentWidth(100);
    setPercentHeight(100);
    setActionBarVisible(false);
    addState(rt::make<tk::State>(NORMAL));
    addState(rt::make<tk::State>(EDIT));

    m_conversationList->setId(QStringLiteral("conversationList"));
    m_conversationList->setPercentWidth(100);
    m_conversationList->setPercentHeight(100);
    // The initial type is handed over here because setChatType passes a type on only when assign
    // reports true.
    m_conversationList->setChatType(m_chatType);
    m_conversationList->setEditController(m_chatEditManager);
    m_messageInput->setId(QStringLiteral("messageInput"));
    m_messageInput->setPercentWidth(100);

    addEventListener(tk::ComponentEvent::INITIALIZE, rt::Listener(this, &ChatView::initializeHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &ChatView::subview1_viewActivateHandler));
    addEventListener(ui::mvc::view::ItemForwarding::CONTEXT_CHANGE,
                     rt::Listener(this, &ChatView::contextChangeHandler));
    addEventListener(QStringLiteral("close"), rt::Listener(this, &ChatView::closeHandler));
    addEventListener(tk::ComponentEvent::REMOVED_FROM_STAGE, rt::Listener(this, &ChatView::removedFromStageHandler));
    // Both state events share one handler, which tells them apart by type: one moves the input
    // bar, the other clears the selection.
    addEventListener(tk::ComponentEvent::STATE_CHANGE_COMPLETE, rt::Listener(this, &ChatView::stateChangeHandler));
    addEventListener(tk::StateChangeEvent::CURRENT_STATE_CHANGE, rt::Listener(this, &ChatView::stateChangeHandler));
    // Seen before any element inside, so that the innermost target is known.
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &ChatView::pressHandler), true);

    // These three events lead to the end of the conversation. A fetch result has its own handler
    // because it has to keep the reader's place instead.
    for (const QString& type : {ChatController::GET_CHATS_RESULT, ChatController::CHAT_ADD, ChatController::SENT})
        m_chatController->addEventListener(type, rt::Listener(this, &ChatView::scrollLaterHandler));
    m_chatController->addEventListener(ChatController::FETCH_RESULT, rt::Listener(this, &ChatView::fetchResultHandler));
    m_fileUploadController->addEventListener(test::FileUploadController::UPLOAD_COMPLETE,
                                             rt::Listener(this, &ChatView::uploadCompleteHandler));
    m_fileUploadController->addEventListener(test::FileUploadController::UPLOAD_FAILED,
                                             rt::Listener(this, &ChatView::uploadFailedHandler));
    m_conversationList->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ChatView::listClickHandler));
    m_conversationList->addEventListener(ChatList::FETCH_ITEMS, rt::Listener(this, &ChatView::fetchItemsHandler));
    m_conversationList->addEventListener(ChatList::RE_SEND, rt::Listener(this, &ChatView::reSendHandler));
    m_messageInput->addEventListener(ui::collaboration::chat::ChatInputController::SEND,
                                     rt::Listener(this, &ChatView::sendHandler));
}

ChatView::~ChatView()
{
    // A text still inside its delay is sent now rather than lost with the view. The inbox is
    // shared and not owned here, so the listener has to be taken off it explicitly.
    flushPendingTexts();
    listenToInbox(false);
}

void ChatView::createChildren()
{
    ui::template_::flat::SubView::createChildren();
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(QStringLiteral("contentJustify"));
    setLayout(column);
    addElement(m_conversationList);
    // A view built while in "edit" starts without the bar; stateChangeHandler adds it on leaving
    // that state.
    if (currentState() != EDIT)
        addElement(m_messageInput);
}

void ChatView::setChatType(const QString& type)
{
    if (assign(m_chatType, type, QStringLiteral("chatType")))
        m_conversationList->setChatType(type);
}

void ChatView::initializeHandler(const rt::EventPtr& /*event*/)
{
    QString path = ui::collaboration::file::controller::FileManager::getUserDirectory();
    // One leading slash is dropped to make the path relative: a user directory "/a/b" gives a path
    // starting "a/b", and one without a slash is left as it is.
    if (kernel::util::StringUtils::startsWith(path, QStringLiteral("/")))
        path = path.mid(1);
    m_fileUploadController->setPath(path + ChatController::CHAT_STORAGE_DIRECTORY);
}

void ChatView::subview1_viewActivateHandler(const rt::EventPtr& /*event*/)
{
    const rt::ArrayCollectionPtr& chats = m_chatController->chats();
    // Messages are requested only while there are none, so coming back to a filled conversation
    // does not request them again.
    if (!chats || chats->length() == 0)
        m_chatController->getChats(destination(), m_chatType, 0, 0);
    // The collection is read again after getChats and compared by identity, so the list receives
    // it only when it is a different object.
    if (m_conversationList->dataProvider() != m_chatController->chats())
        m_conversationList->setDataProvider(m_chatController->chats());
    listenToInbox(true);
    if (const auto person = destination().as<ui::person::vo::TbPersonVO>()) {
        const rt::Value label = person->stateLabel();
        const QString state = label.isNullish() ? QString() : label.toString();
        // A person named "A" with the state label "busy" gives the title "A(busy)"; an empty label
        // gives just "A". A destination that is no person leaves the title alone.
        setTitle(state.isEmpty() ? person->name() : person->name() + u'(' + state + u')');
    }
}

void ChatView::listenToInbox(bool listen)
{
    // The flag makes repeated calls harmless: activating twice registers once, and closing
    // followed by destruction removes once.
    if (listen == m_inboxHeard)
        return;
    m_inboxHeard = listen;
    const auto inbox = MessageController::getInstance();
    // Adding and removing build the listener from the same object and method, so the removal names
    // the earlier registration.
    const rt::Listener heard(this, &ChatView::newMessagesHandler);
    if (listen)
        inbox->addEventListener(MessageController::NEW_MESSAGES, heard);
    else
        inbox->removeEventListener(MessageController::NEW_MESSAGES, heard);
}

void ChatView::contextChangeHandler(const rt::EventPtr& /*event*/)
{
    // A context without this key leaves the controller's earlier location id unchanged.
    const rt::Value located = context().isObject() ? context().get(LOCATION_MESSAGE_ID) : rt::Value::null();
    if (!located.isNullish())
        m_chatController->setMessageLocationId(located.toString());
}

void ChatView::closeHandler(const rt::EventPtr& /*event*/)
{
    // Texts still waiting are not sent here; they go out with their timer, or when the view leaves
    // the stage or is destroyed.
    listenToInbox(false);
}

void ChatView::removedFromStageHandler(const rt::EventPtr& event)
{
    // Only the view's own removal counts. The same event from an element inside must not send
    // waiting texts early.
    if (event->target().get() == this)
        flushPendingTexts();
}

void ChatView::stateChangeHandler(const rt::EventPtr& event)
{
    if (event->type() == tk::StateChangeEvent::CURRENT_STATE_CHANGE) {
        // The bar shows in "normal" only and keeps its own state while out.
        const bool shown = m_messageInput->parent() != nullptr;
        // The parent test prevents adding or removing the bar twice. Before initialisation nothing
        // is added here, because createChildren places the bar itself, below the list.
        if (currentState() == EDIT && shown)
            removeElement(m_messageInput);
        else if (currentState() != EDIT && !shown && initialized())
            addElement(m_messageInput);
        return;
    }
    // Reached when a state change is complete: entering "edit" starts with nothing selected,
    // whatever an earlier round left.
    if (currentState() == EDIT)
        m_conversationList->clearSelectedItems();
}

void ChatView::navigationBtn_clickHandler(const rt::EventPtr& /*event*/)
{
    setCurrentState(NORMAL);
    m_chatEditManager->closeEditMode();
}

void ChatView::editBtn_removeItemHandler(const rt::EventPtr& /*event*/)
{
    setCurrentState(NORMAL);
    m_chatEditManager->closeEditMode();
    QList<TbChatMessageVOPtr> selected;
    // The selection is read after returning to "normal"; that works with this view's own handler
    // because it clears the selection on entering "edit", not on leaving it.
    const rt::ArrayCollectionPtr items = m_conversationList->getSelectedItems();
    for (int i = 0; i < items->length(); ++i)
        if (auto message = items->getItemAt(i).as<TbChatMessageVO>())
            selected.append(std::move(message));
    // With nothing selected, or nothing that is a chat message, the controller is not called.
    if (!selected.isEmpty())
        m_chatController->removeMessages(selected);
}

void ChatView::editBtn_forwardHandler(const rt::EventPtr& /*event*/) {}

void ChatView::pressHandler(const rt::EventPtr& event)
{
    // The test looks at the event's target itself, not at its parents.
    if (dynamic_cast<ChatContentDisplay*>(event->target().get()))
        return;
    ui::control::PopUpItemMenuManager::getInstance()->openPopUp(rt::Value::null());
}

void ChatView::scrollLaterHandler(const rt::EventPtr& /*event*/)
{
    // Put off past the current event, so that the list can take up the new rows before the
    // distance is measured.
    rt::Loop::callLater(this, [this] { scrollToEnd(); });
}

void ChatView::scrollToEnd()
{
    const auto group = m_conversationList->dataGroup();
    if (!group)
        return;
    // Scrolling brings unmeasured rows into view, and their real heights can move the end. With
    // content 1000, height 400 and position 500 the distance is 100; if the rows then prove 50
    // taller, the next pass moves 50 more. It stops at distance 0 or after SCROLL_PASSES, so
    // changing heights cannot keep it going forever.
    for (int pass = 0; pass < SCROLL_PASSES; ++pass) {
        // Forces the layout now; otherwise contentHeight would still describe the rows from before
        // the change.
        tk::LayoutManager::getInstance().validateClient(m_conversationList.get());
        const double position = group->verticalScrollPosition();
        // Content shorter than the group would give a negative distance; the lower bound of 0
        // leaves the position alone.
        const double distance = std::max(0.0, group->contentHeight() - group->height() - position);
        group->setVerticalScrollPosition(position + distance);
        if (distance == 0)
            break;
    }
}

void ChatView::fetchItemsHandler(const rt::EventPtr& /*event*/)
{
    rt::Loop::callLater(this, [this] { m_chatController->fetch(); });
}

void ChatView::fetchResultHandler(const rt::EventPtr& /*event*/)
{
    ui::control::PopUpItemMenuManager::getInstance()->openPopUp(rt::Value::null());
    rt::Loop::callLater(this, [this] {
        const auto group = m_conversationList->dataGroup();
        if (!group)
            return;
        tk::LayoutManager::getInstance().validateClient(m_conversationList.get());
        // Subtracting the earlier height leaves what was added above: 3000 now and 1200 before
        // give position 1800, where the old content begins.
        group->setVerticalScrollPosition(group->contentHeight() - m_conversationList->preContentHeight());
        // Rows are measured as they come into view: the message that was on
        // top is put back in its place by its own row.
        m_conversationList->scrollItemToTop(m_conversationList->topItem());
    });
}

void ChatView::listClickHandler(const rt::EventPtr& /*event*/)
{
    m_messageInput->hideUploadList();
}

void ChatView::sendHandler(const rt::EventPtr& event)
{
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    const auto item = action ? action->data().as<ui::collaboration::file::vo::UploadFileVO>() : nullptr;
    if (!item)
        return;
    // A text needs no upload, so it goes straight to the delay queue. A file is prepared here but
    // sent only by uploadCompleteHandler.
    if (item->type() == QStringLiteral("message")) {
        if (const TbChatMessageVOPtr message = m_chatController->prepareSend(item, m_chatType, destination()))
            sendLater(message);
        return;
    }
    const rt::Value file = item->data();
    const auto local = file.as<rt::File>();
    if (!local)
        return;
    // The order matters: the address has to be on the item before prepareSend reads it, while the
    // local id exists only once prepareSend has returned a message.
    item->setUrl(m_fileUploadController->path() + u'/' + local->name());
    const TbChatMessageVOPtr message = m_chatController->prepareSend(item, m_chatType, destination());
    if (!message)
        return;
    // The message's own device-side identity ties the upload to it.
    item->setId(message->localId());
    message->setLocalURL(local->url());
    const QString id = item->id();
    // File, id and message are captured by value, so they stay available until the later turn
    // runs.
    rt::Loop::callLater(this, [this, file, id, message] { upload(file, id, message); });
}

void ChatView::upload(const rt::Value& file, const QString& id, const TbChatMessageVOPtr& message)
{
    try {
        m_fileUploadController->addFiles(file, id);
    } catch (const std::exception& error) {
        // The file stays on the device so that a resend can add it again.
        qWarning().noquote() << "chat upload refused:" << error.what();
        // A refusal leaves the same marks as a failed upload, so reSendHandler treats both alike.
        message->setContentUploaded(false);
        message->setSendState(QStringLiteral("2"));
    }
}

void ChatView::sendLater(const TbChatMessageVOPtr& message)
{
    // The timer holds the view weakly: if the view is gone when it fires, nothing happens.
    const rt::WeakRef<ChatView> self(this);
    // The handle is known only after schedule returns, yet the callback needs it to find its
    // entry, so both share this holder, which is filled by the assignment.
    auto handle = std::make_shared<rt::Loop::Handle>(0);
    *handle = rt::Loop::schedule(SEND_DELAY, [self, handle] {
        if (const auto view = self.lock())
            view->textTimerFired(*handle);
    });
    m_timeoutId = *handle;
    // The entry keeps the message with its handle, so that either the timer or an early flush can
    // send it.
    m_pending.append({*handle, message});
}

void ChatView::textTimerFired(rt::Loop::Handle handle)
{
    for (qsizetype i = 0; i < m_pending.size(); ++i)
        if (m_pending.at(i).handle == handle) {
            // Taken out of the queue before sending, so a flush triggered during the send cannot
            // send it again. A handle no longer in the queue sends nothing.
            const TbChatMessageVOPtr message = m_pending.takeAt(i).message;
            m_chatController->send(message);
            return;
        }
}

void ChatView::flushPendingTexts()
{
    // The queue is emptied before the loop, so a nested flush or timer finds nothing left. Texts
    // go out in the order they were queued.
    const QList<PendingText> pending = std::exchange(m_pending, {});
    for (const PendingText& text : pending) {
        // Without the cancel, the timer would still run its callback for a text already sent.
        rt::Loop::cancel(text.handle);
        m_chatController->send(text.message);
    }
}

TbChatMessageVOPtr ChatView::messageOfUpload(const rt::EventPtr& event) const
{
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    // The upload events carry the control package's UploadFileVO, a different type from the
    // collaboration one that sendHandler receives.
    const auto item = action ? action->data().as<ui::control::file::vo::UploadFileVO>() : nullptr;
    // An empty id is refused because it would match any message whose local id is empty too.
    if (!item || item->id().isEmpty())
        return nullptr;
    for (const TbChatMessageVOPtr& message : m_chatController->shownChats())
        if (message->localId() == item->id())
            return message;
    return nullptr;
}

void ChatView::uploadCompleteHandler(const rt::EventPtr& event)
{
    if (const TbChatMessageVOPtr message = messageOfUpload(event)) {
        // The flag is set before sending so that, should the send fail, a resend goes straight to
        // the controller without another upload.
        message->setContentUploaded(true);
        recordLocalCopy(*message);
        m_chatController->send(message);
    }
}

void ChatView::recordLocalCopy(const TbChatMessageVO& message)
{
    // Pictures and clips keep copies where their bubbles look for them: the
    // file just sent becomes that copy, so the bubble never fetches it back.
    const QString kind = message.contentType();
    if (kind != QStringLiteral("image") && kind != QStringLiteral("voice"))
        return;
    const QString server = ui::control::file::controller::FileUploadController::getFileServerURL();
    // Keeps what follows the last slash: "a/b/c.png" gives "c.png", while an address ending in a
    // slash gives an empty name and the copy is skipped below.
    const QString name = message.contentURL().section(u'/', -1);
    const QString path = (ui::collaboration::file::controller::FileManager::getUserDirectory() +
                          ChatController::CHAT_STORAGE_DIRECTORY + u'/' + name)
                             .mid(1);
    // Nothing is written unless the server address is known, the name is not empty and the path
    // passes isPlainPath.
    if (server.isNull() || name.isEmpty() || !ui::collaboration::file::controller::FileManager::isPlainPath(path))
        return;
    const auto sent = rt::File::create(QUrl(message.localURL()).toLocalFile());
    const auto copy = rt::File::inStorage(path);
    if (!sent || !copy || !sent->exists())
        return;
    using Files = ui::control::file::controller::FileManager;
    // A file already lying at the copy's path needs no saving. If the save fails, the method ends
    // here, so no source is recorded for a copy that was not written.
    if (sent->nativePath() != copy->nativePath() && !Files::savedFile(Files::saveFile(path, sent->read())))
        return;
    Files::setCopySource(path, server + u'/' + message.contentURL());
}

void ChatView::uploadFailedHandler(const rt::EventPtr& event)
{
    if (const TbChatMessageVOPtr message = messageOfUpload(event)) {
        // "2" marks the failure, and the cleared flag makes a resend upload the file again instead
        // of sending the message alone.
        message->setSendState(QStringLiteral("2"));
        message->setContentUploaded(false);
    }
}

void ChatView::reSendHandler(const rt::EventPtr& event)
{
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    const TbChatMessageVOPtr message = action ? action->data().as<TbChatMessageVO>() : nullptr;
    // State "0" counts as already under way. It is set again just below, so a second tap on the
    // same message is ignored.
    if (!message || message->sendState() == QStringLiteral("0"))
        return;
    message->setSendState(QStringLiteral("0"));
    // A text has nothing to upload, and content already uploaded need not go up twice; both only
    // have to be sent.
    if (message->contentType() == QStringLiteral("message") || message->contentUploaded()) {
        m_chatController->send(message);
        return;
    }
    // Still queued: sent again from the queue; otherwise added again from its local copy.
    const QString name = message->contentURL().section(u'/', -1);
    const rt::IListPtr queued = m_fileUploadController->uploadFiles();
    // Queue entries are matched by file name, the last part of the content address, not by local
    // id.
    for (int i = 0; queued && i < queued->length(); ++i)
        if (const auto item = queued->getItemAt(i).as<ui::control::file::vo::UploadFileVO>();
            item && item->name() == name) {
            m_fileUploadController->reUpload(message->contentURL());
            return;
        }
    if (message->localURL().isEmpty())
        return;
    const auto file = rt::File::create(QUrl(message->localURL()).toLocalFile());
    if (!file || !file->exists())
        return;
    // Reusing the local id lets messageOfUpload tie the new upload's events to this same message.
    upload(rt::toValue(file), message->localId(), message);
}

std::shared_ptr<rt::Object> ChatView::conversationEntry() const
{
    const QString own = idOf(destination());
    // Without this, a destination lacking an id would match the first inbox entry that also lacks
    // one.
    if (own.isEmpty())
        return nullptr;
    for (const auto& entry : MessageController::getInstance()->messages())
        if (idOf(entry->objInfo()) == own)
            return entry;
    return nullptr;
}

void ChatView::newMessagesHandler(const rt::EventPtr& event)
{
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    // The inbox announces other kinds of message through the same event; those are ignored here.
    if (!action || action->data().toString() != MessageController::CHAT_MESSAGE)
        return;
    const auto entry = std::dynamic_pointer_cast<TbMessageVO>(conversationEntry());
    if (!entry)
        return;
    const auto inbox = MessageController::getInstance();
    // Subtracts the entry's whole unread count, so 3 unread is passed as -3. It comes before the
    // duplicate checks, so the count is adjusted even when the message is already shown.
    inbox->updateSelfMessage(entry, -entry->unreadCount());
    const QString id = entry->lastMessageId();
    // m_arrivals remembers ids already handed to the controller, which covers one not yet among
    // the shown messages when the inbox reports it again.
    if (id.isEmpty() || m_arrivals.contains(id))
        return;
    for (const TbChatMessageVOPtr& shown : m_chatController->shownChats())
        if (shown->id() == id)
            return;
    // Recorded before the call, so an event raised while the message is being added does not
    // request it twice.
    m_arrivals.insert(id);
    m_chatController->addNewChatMessage(id);
}

} // namespace os::mobile::collaboration::chat::view
