/*
 * Keeps a list row in step with its message and with edit mode. setData swaps the message and the
 * listeners on it at once; dataChanged then writes the date and, for another message, builds a
 * bubble that the subclass places. messageStateChanged refreshes only the date line and check box,
 * and is shared by new data, later changes of the message and edit mode switches. The parts made
 * in the constructor are not added to the row here: the subclass puts them into its own layout.
 */
#include "os/ui/collaboration/chat/view/ChatListItemRenderer.h"

#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "rt/core/Class.h"
#include "rt/events/IEventDispatcher.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/CheckBox.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

RT_DEFINE_CLASS(ChatListItemRenderer, "os.ui.collaboration.chat.view::ChatListItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("chatType", &ChatListItemRenderer::chatType, &ChatListItemRenderer::setChatType)
        .property("editMode", &ChatListItemRenderer::editMode, &ChatListItemRenderer::setEditMode)
        .property("editController", &ChatListItemRenderer::editController, &ChatListItemRenderer::setEditController)
        .property("sendDateStr", &ChatListItemRenderer::sendDateStr);
}

namespace {
const QString SEND_STATE_CHANGE = QStringLiteral("sendStateChange");
const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");
// The same text as ChatList::MENU_ITEM_CLICK, so the bubble's event can be raised on the list
// under its own name.
const QString MENU_ITEM_CLICK = QStringLiteral("menuItemClick");
} // namespace

ChatListItemRenderer::ChatListItemRenderer()
    : m_sendDateDisplay(rt::make<tk::Label>()),
      m_checkBox(rt::make<tk::CheckBox>()),
      m_loadBusy(rt::make<tk::BusyIndicator>())
{
    setAutoDrawBackground(false);
    setPercentWidth(100);
    m_sendDateDisplay->setId(QStringLiteral("sendDateDisplay"));
    m_sendDateDisplay->setPercentWidth(100);
    m_sendDateDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_sendDateDisplay->setStyle(QStringLiteral("fontSize"), 12);
    m_sendDateDisplay->setStyle(QStringLiteral("color"), 0x999999);
    m_checkBox->setId(QStringLiteral("checkBox"));
    m_checkBox->setVisible(false);
    // Hidden parts are also taken out of the layout, so they leave no gap in the row; the two
    // flags are switched together wherever a part is shown or hidden.
    m_checkBox->setIncludeInLayout(false);
    // The box only displays the message's `selected` flag. Taking no mouse input, it cannot be
    // ticked by itself and drift away from that flag.
    m_checkBox->setMouseEnabled(false);
    m_loadBusy->setId(QStringLiteral("loadBusy"));
    m_loadBusy->setWidth(20);
    m_loadBusy->setHeight(20);
    m_loadBusy->setVisible(false);
    m_loadBusy->setIncludeInLayout(false);
}

ChatListItemRenderer::~ChatListItemRenderer()
{
    // The message and the manager are shared and may outlive the row, so its listeners are taken
    // off both.
    listenToMessage(false);
    if (m_editController) {
        m_editController->removeEventListener(ChatEditManager::OPEN_EDIT_MODE,
                                              rt::Listener(this, &ChatListItemRenderer::openEditModeHandler));
        m_editController->removeEventListener(ChatEditManager::CLOSE_EDIT_MODE,
                                              rt::Listener(this, &ChatListItemRenderer::closeEditModeHandler));
    }
}

void ChatListItemRenderer::setChatType(const QString& type)
{
    assign(m_chatType, type, QStringLiteral("chatType"));
}

void ChatListItemRenderer::setEditMode(bool mode)
{
    // The refresh is virtual, so a subclass's own state parts are brought up to date too. It is
    // skipped when the mode did not change.
    if (assign(m_editMode, mode, QStringLiteral("editMode")))
        messageStateChanged();
}

void ChatListItemRenderer::setEditController(const std::shared_ptr<ChatEditManager>& manager)
{
    // A Listener built from the same object and method stands for the same registration, which is
    // why removal here and in the destructor can use newly made ones.
    const rt::Listener open(this, &ChatListItemRenderer::openEditModeHandler);
    const rt::Listener close(this, &ChatListItemRenderer::closeEditModeHandler);
    // A null manager passes through here too: the row leaves the old one and listens to none.
    if (m_editController && m_editController != manager) {
        m_editController->removeEventListener(ChatEditManager::OPEN_EDIT_MODE, open);
        m_editController->removeEventListener(ChatEditManager::CLOSE_EDIT_MODE, close);
    }
    if (manager) {
        // Removed first, so that a row given its manager again never listens twice.
        manager->removeEventListener(ChatEditManager::OPEN_EDIT_MODE, open);
        manager->removeEventListener(ChatEditManager::CLOSE_EDIT_MODE, close);
        manager->addEventListener(ChatEditManager::OPEN_EDIT_MODE, open);
        manager->addEventListener(ChatEditManager::CLOSE_EDIT_MODE, close);
    }
    assign(m_editController, manager, QStringLiteral("editController"));
}

void ChatListItemRenderer::setSendDateStr(const QString& text)
{
    if (assign(m_sendDateStr, text, QStringLiteral("sendDateStr")))
        m_sendDateDisplay->setText(text);
}

void ChatListItemRenderer::setData(const rt::Value& data)
{
    auto message = data.as<vo::TbChatMessageVO>();
    // Messages are compared by identity, so setting the same object again leaves its listeners in
    // place. Data that is not a chat message gives a null message.
    if (message != m_message) {
        // listenToMessage works on `m_message`, so the old listeners must go before the assignment
        // and the new ones come after it. The base call stays last so that it finds the new
        // message in place.
        listenToMessage(false);
        m_message = std::move(message);
        listenToMessage(true);
    }
    tk::ItemRenderer::setData(data);
}

void ChatListItemRenderer::listenToMessage(bool listen)
{
    if (!m_message)
        return;
    const rt::Listener changed(this, &ChatListItemRenderer::messageChangeHandler);
    if (listen) {
        m_message->addEventListener(SEND_STATE_CHANGE, changed);
        m_message->addEventListener(PROPERTY_CHANGE, changed);
    } else {
        m_message->removeEventListener(SEND_STATE_CHANGE, changed);
        m_message->removeEventListener(PROPERTY_CHANGE, changed);
    }
}

void ChatListItemRenderer::dataChanged()
{
    setSendDateStr(m_message ? util::UcUtil::formatMessageDate(m_message->sendTimeMs(), true) : QString());
    // Being given the message it already shows, the row keeps its bubble and refreshes only the
    // date and the flags.
    if (!m_message || (m_contentDisplay && m_contentDisplay->data() == m_message)) {
        messageStateChanged();
        return;
    }
    // A bubble is set up once for its message: another message gets a new one.
    auto bubble = rt::make<ChatContentDisplay>();
    bubble->setId(arrowDirection() == QStringLiteral("right") ? QStringLiteral("clientContentDisplay")
                                                              : QStringLiteral("destContentDisplay"));
    bubble->setArrowDirection(arrowDirection());
    // A row that has not been laid out yet has no width, so the owning list's width stands in: a
    // list 500 wide gives a bubble limit of 392. If neither width exceeds 108 no limit is set
    // here, and updateDisplayList sets it once the row has its size.
    double rowWidth = width();
    if (rowWidth <= 0)
        if (const auto* list = dynamic_cast<tk::UIComponent*>(owner()))
            rowWidth = list->width();
    if (rowWidth > BUBBLE_MARGIN)
        bubble->setMaxWidth(rowWidth - BUBBLE_MARGIN);
    bubble->setData(m_message);
    bubble->addEventListener(MENU_ITEM_CLICK, rt::Listener(this, &ChatListItemRenderer::menuItemClickHandler));
    // The old bubble is kept until placeBubble has run, because the subclass needs it to take it
    // out of its group.
    const auto previous = m_contentDisplay;
    m_contentDisplay = bubble;
    placeBubble(bubble, previous);
    // Called once the side, width limit and message are set and the bubble is in the row.
    bubble->setContent();
    messageStateChanged();
}

void ChatListItemRenderer::messageStateChanged()
{
    const bool dateShown = m_message && m_message->showDate();
    m_sendDateDisplay->setVisible(dateShown);
    m_sendDateDisplay->setIncludeInLayout(dateShown);
    m_checkBox->setVisible(m_editMode);
    m_checkBox->setIncludeInLayout(m_editMode);
    // Written even while the box is hidden, so the tick is already right when edit mode shows it.
    m_checkBox->setSelected(m_message && m_message->selected());
}

void ChatListItemRenderer::updateDisplayList(double width, double height)
{
    // Follows a resize: a row going from 500 to 400 lowers the limit from 392 to 292. The
    // comparison avoids setting an unchanged limit on every layout pass, and the new limit is in
    // place before the base class runs.
    if (m_contentDisplay && width > BUBBLE_MARGIN && m_contentDisplay->maxWidth() != width - BUBBLE_MARGIN)
        m_contentDisplay->setMaxWidth(width - BUBBLE_MARGIN);
    tk::ItemRenderer::updateDisplayList(width, height);
}

void ChatListItemRenderer::dispatchOnList(const rt::EventPtr& event)
{
    // Without an owner that can dispatch, the event is dropped.
    if (auto* list = dynamic_cast<rt::IEventDispatcher*>(owner()))
        list->dispatchEvent(event);
}

void ChatListItemRenderer::openEditModeHandler(const rt::EventPtr& /*event*/)
{
    setEditMode(true);
}

void ChatListItemRenderer::closeEditModeHandler(const rt::EventPtr& /*event*/)
{
    setEditMode(false);
}

void ChatListItemRenderer::messageChangeHandler(const rt::EventPtr& /*event*/)
{
    // Whichever property changed, all the flags are read again; the bubble is not rebuilt.
    messageStateChanged();
}

void ChatListItemRenderer::menuItemClickHandler(const rt::EventPtr& event)
{
    // The event object itself is raised again, which keeps its data and context.
    dispatchOnList(event);
}

} // namespace os::ui::collaboration::chat::view
