/*
 * Lays out the row for the signed-in user's own messages: the date line on top and below it a
 * right-aligned group ending in the avatar. The base class decides when things happen; this class
 * places the bubble and shows the send state. A click on the row flips the message's `selected`
 * flag, and the check box follows through the base class's listener on the message. The resend
 * button does no sending, it only raises an event on the list.
 */
#include "os/ui/collaboration/chat/view/ClientChatListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/person/view/LoggedUserIcon.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/CheckBox.h"
#include "tk/display/DisplayObjectContainer.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

RT_DEFINE_CLASS(ClientChatListItemRenderer, "os.ui.collaboration.chat.view::ClientChatListItemRenderer", b)
{
    b.base<ChatListItemRenderer>();
}

namespace {
constexpr double AVATAR_SIZE = 40;
} // namespace

ClientChatListItemRenderer::ClientChatListItemRenderer()
    : m_clientDisplay(rt::make<tk::HGroup>()),
      m_reSendButton(rt::make<control::LinkButton>()),
      m_img(rt::make<person::view::LoggedUserIcon>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(4);
    column->setPaddingTop(6);
    column->setPaddingBottom(6);
    setLayout(column);
    m_clientDisplay->setId(QStringLiteral("clientDisplay"));
    m_clientDisplay->setPercentWidth(100);
    m_clientDisplay->setGap(8);
    m_clientDisplay->setPaddings(10, 0, 10, 0);
    m_clientDisplay->setHorizontalAlign(QStringLiteral("right"));
    m_clientDisplay->setVerticalAlign(QStringLiteral("top"));
    m_reSendButton->setId(QStringLiteral("reSendButton"));
    m_reSendButton->setLabel(QString(QChar(RESEND_GLYPH)));
    m_reSendButton->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    m_reSendButton->setStyle(QStringLiteral("fontSize"), 20);
    m_reSendButton->setStyle(QStringLiteral("color"), 0xE5534B);
    m_reSendButton->setVisible(false);
    m_reSendButton->setIncludeInLayout(false);
    m_reSendButton->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener(this, &ClientChatListItemRenderer::reSendHandler));
    m_img->setId(QStringLiteral("img"));
    m_img->setWidth(AVATAR_SIZE);
    m_img->setHeight(AVATAR_SIZE);
    // The order of adding is the order from left to right. The avatar goes in last and serves as
    // the mark before which placeBubble inserts the bubble.
    m_clientDisplay->addElement(m_checkBox);
    m_clientDisplay->addElement(m_reSendButton);
    m_clientDisplay->addElement(m_loadBusy);
    m_clientDisplay->addElement(m_img);
    addElement(m_sendDateDisplay);
    addElement(m_clientDisplay);
    // Listens on the whole row, so clicks on its children arrive here too, including those on the
    // resend button, which clickHandler has to sort out.
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ClientChatListItemRenderer::clickHandler));
}

ClientChatListItemRenderer::~ClientChatListItemRenderer() = default;

void ClientChatListItemRenderer::placeBubble(const std::shared_ptr<ChatContentDisplay>& bubble,
                                             const std::shared_ptr<ChatContentDisplay>& previous)
{
    // The old bubble must go before the avatar's index is read. With it still present the avatar
    // is at 4; once it is removed the avatar is at 3, so the new bubble takes 3 and the avatar
    // moves back to 4.
    if (previous)
        m_clientDisplay->removeElement(previous);
    m_clientDisplay->addElementAt(bubble, m_clientDisplay->getElementIndex(m_img));
}

void ClientChatListItemRenderer::messageStateChanged()
{
    ChatListItemRenderer::messageStateChanged();
    // State "0" shows the busy indicator and "2" the resend button, so the two never show
    // together. Any other state, or no message, hides both.
    const QString state = message() ? message()->sendState() : QString();
    const bool sending = state == QStringLiteral("0");
    const bool failed = state == QStringLiteral("2");
    m_loadBusy->setVisible(sending);
    m_loadBusy->setIncludeInLayout(sending);
    m_reSendButton->setVisible(failed);
    m_reSendButton->setIncludeInLayout(failed);
}

void ClientChatListItemRenderer::reSendHandler(const rt::EventPtr& /*event*/)
{
    // The send state is not touched here, so the button stays until the message itself reports
    // another state.
    if (message())
        dispatchOnList(rt::makeEvent<kernel::event::ActionEvent>(RE_SEND, rt::toValue(message())));
}

void ClientChatListItemRenderer::clickHandler(const rt::EventPtr& event)
{
    // The resend control's own tap is not a selection.
    for (auto* target = dynamic_cast<tk::DisplayObject*>(event->target().get()); target; target = target->parent())
        if (target == m_reSendButton.get())
            return;
    if (message())
        message()->setSelected(!message()->selected());
}

} // namespace os::ui::collaboration::chat::view
