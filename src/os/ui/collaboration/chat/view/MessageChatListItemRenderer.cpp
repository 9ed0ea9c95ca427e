/*
 * Builds the row once, in the constructor, as a label inside a centring group, and rewrites the
 * label's text whenever the row is given new data. Nothing but the text and `sendDateStr` depends
 * on the message, so one row can serve one message after another.
 */
#include "os/ui/collaboration/chat/view/MessageChatListItemRenderer.h"

#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

RT_DEFINE_CLASS(MessageChatListItemRenderer, "os.ui.collaboration.chat.view::MessageChatListItemRenderer", b)
{
    b.base<tk::ItemRenderer>().property("sendDateStr", &MessageChatListItemRenderer::sendDateStr);
}

MessageChatListItemRenderer::MessageChatListItemRenderer()
    : m_systemMessageDisplay(rt::make<tk::VGroup>()), m_messageDisplay(rt::make<tk::Label>())
{
    setPercentWidth(100);
    setLayout(rt::make<tk::VerticalLayout>());
    m_systemMessageDisplay->setId(QStringLiteral("systemMessageDisplay"));
    m_systemMessageDisplay->setPercentWidth(100);
    m_systemMessageDisplay->setPaddings(20, 8, 20, 8);
    m_systemMessageDisplay->setHorizontalAlign(QStringLiteral("center"));
    m_messageDisplay->setMaxWidth(300);
    m_messageDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_messageDisplay->setStyle(QStringLiteral("fontSize"), 12);
    m_messageDisplay->setStyle(QStringLiteral("color"), 0x888888);
    m_systemMessageDisplay->addElement(m_messageDisplay);
    addElement(m_systemMessageDisplay);
}

MessageChatListItemRenderer::~MessageChatListItemRenderer() = default;

void MessageChatListItemRenderer::dataChanged()
{
    // Null for an empty row or another kind of record; date and content are then both empty, which
    // blanks the label instead of leaving the previous message's text.
    const auto message = data().as<vo::TbChatMessageVO>();
    const QString date = message ? util::UcUtil::formatMessageDate(message->sendTimeMs(), true) : QString();
    assign(m_sendDateStr, date, QStringLiteral("sendDateStr"));
    const QString content = message ? message->content() : QString();
    // The property keeps the date as formatted and only the label trims it. A date text of "12:30
    // " and content "Ann joined" show "12:30 Ann joined"; with a blank date the space goes too and
    // "Ann joined" stands alone.
    m_messageDisplay->setText(date.trimmed().isEmpty() ? content : date.trimmed() + QLatin1Char(' ') + content);
}

} // namespace os::ui::collaboration::chat::view
