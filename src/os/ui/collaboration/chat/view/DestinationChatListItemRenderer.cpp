/*
 * Builds the list row for a message received from someone else: the date on top, then a line with
 * check box, avatar, bubble column and busy indicator. The constructor makes this frame once.
 * Afterwards placeBubble swaps the bubble and refreshes the avatar, and messageStateChanged
 * decides whether the sender's name shows. Both read the current message(), so running them again
 * brings a row with another message up to date.
 */
#include "os/ui/collaboration/chat/view/DestinationChatListItemRenderer.h"

#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/person/view/PersonIcon.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/CheckBox.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

RT_DEFINE_CLASS(DestinationChatListItemRenderer, "os.ui.collaboration.chat.view::DestinationChatListItemRenderer", b)
{
    b.base<ChatListItemRenderer>();
}

namespace {
constexpr double AVATAR_SIZE = 40;
} // namespace

DestinationChatListItemRenderer::DestinationChatListItemRenderer()
    : m_distDisplay(rt::make<tk::HGroup>()),
      m_bubbleColumn(rt::make<tk::VGroup>()),
      m_nameDisplay(rt::make<tk::Label>()),
      m_img(rt::make<person::view::PersonIcon>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(4);
    column->setPaddingTop(6);
    column->setPaddingBottom(6);
    setLayout(column);
    m_distDisplay->setId(QStringLiteral("distDisplay"));
    m_distDisplay->setPercentWidth(100);
    m_distDisplay->setGap(8);
    m_distDisplay->setPaddings(10, 0, 10, 0);
    m_distDisplay->setVerticalAlign(QStringLiteral("top"));
    m_bubbleColumn->setGap(2);
    m_nameDisplay->setId(QStringLiteral("nameDisplay"));
    m_nameDisplay->setStyle(QStringLiteral("fontSize"), 12);
    m_nameDisplay->setStyle(QStringLiteral("color"), 0x888888);
    // Hidden and also out of the layout until messageStateChanged finds a name to show, so that an
    // unnamed row keeps no empty space above the bubble.
    m_nameDisplay->setVisible(false);
    m_nameDisplay->setIncludeInLayout(false);
    m_bubbleColumn->addElement(m_nameDisplay);
    m_img->setId(QStringLiteral("img"));
    m_img->setWidth(AVATAR_SIZE);
    m_img->setHeight(AVATAR_SIZE);
    m_distDisplay->addElement(m_checkBox);
    m_distDisplay->addElement(m_img);
    m_distDisplay->addElement(m_bubbleColumn);
    m_distDisplay->addElement(m_loadBusy);
    addElement(m_sendDateDisplay);
    addElement(m_distDisplay);
}

DestinationChatListItemRenderer::~DestinationChatListItemRenderer() = default;

// Expects the message to be set already, since the avatar is taken from it. `previous` is null
// when the row had no bubble before.
void DestinationChatListItemRenderer::placeBubble(const std::shared_ptr<ChatContentDisplay>& bubble,
                                                  const std::shared_ptr<ChatContentDisplay>& previous)
{
    if (previous)
        m_bubbleColumn->removeElement(previous);
    // Appending is enough to put the bubble under the name: with the old bubble taken out, the
    // name label is what remains in the column.
    m_bubbleColumn->addElement(bubble);
    // The sender: the message's person record, else what the message says of it.
    const auto& shown = message();
    rt::Value person = shown->person();
    // Without a person record the icon gets a small object with just `id` and `icon`, filled from
    // the message's client() and icon().
    if (person.isNullish())
        person = rt::toValue(rt::PlainObject::create(
            {{QStringLiteral("id"), rt::Value(shown->client())}, {QStringLiteral("icon"), rt::Value(shown->icon())}}));
    m_img->setPersonData(person);
}

void DestinationChatListItemRenderer::messageStateChanged()
{
    ChatListItemRenderer::messageStateChanged();
    // A missing message, an empty name or any chat type other than the group one leaves the label
    // empty and folded, so a name from an earlier message does not linger.
    const bool named = chatType() == ChatController::GROUP_CHAT && message() && !message()->name().isEmpty();
    m_nameDisplay->setText(named ? message()->name() : QString());
    m_nameDisplay->setVisible(named);
    m_nameDisplay->setIncludeInLayout(named);
}

} // namespace os::ui::collaboration::chat::view
