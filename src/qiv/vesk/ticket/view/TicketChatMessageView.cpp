/*
 * Wraps an embedded group chat as a full-size screen. setData feeds the same record to the base
 * class and to the chat, while showChat, which overrides a hook of the base, later starts the
 * chat's own activation. Closing announces itself first and then defers to the base.
 */
#include "qiv/vesk/ticket/view/TicketChatMessageView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "rt/core/Class.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(TicketChatMessageView, "qiv.vesk.ticket.view::TicketChatMessageView", b)
{
    b.base<selfmedia::view::ChatMessageView>()
        .property("chatView", &TicketChatMessageView::chatView)
        .property("chatLabel", &TicketChatMessageView::chatLabel);
}

TicketChatMessageView::TicketChatMessageView()
    : m_chatView(rt::make<os::mobile::collaboration::chat::view::GroupChatView>()), m_chatLabel(rt::make<tk::Label>())
{
    m_chatLabel->setText(CHAT_LABEL);
    m_chatLabel->setStyle(QStringLiteral("fontSize"), 14);
    m_chatLabel->setStyle(QStringLiteral("color"), 0x666666);
    m_chatLabel->setStyle(QStringLiteral("paddingRight"), 12);
    setActionContent({m_chatLabel});
    m_chatView->setPercentWidth(100);
    m_chatView->setPercentHeight(100);
    addElement(m_chatView);
    // Defined before GROUP_CHAT is selected below; neither state is given overrides here.
    setStates({rt::make<tk::State>(GROUP_CHAT), rt::make<tk::State>(PERSONAL_CHAT)});
    setCurrentState(GROUP_CHAT, false);
}

TicketChatMessageView::~TicketChatMessageView() = default;

void TicketChatMessageView::setData(const rt::Value& data)
{
    ChatMessageView::setData(data);
    m_chatView->setData(data);
}

void TicketChatMessageView::showChat()
{
    m_chatView->subview1_viewActivateHandler();
}

void TicketChatMessageView::closeView()
{
    // Raised before the base call, so listeners run while closing has not yet started.
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(CLOSE_VIEW));
    ChatMessageView::closeView();
}

} // namespace qiv::vesk::ticket::view
