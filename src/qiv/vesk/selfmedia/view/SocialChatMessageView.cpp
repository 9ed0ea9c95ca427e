/*
 * Switches between two chats under a tab bar, keeping both alive once made. `switchTo` only swaps
 * which chat is attached, `showChat` activates the current one if it has a destination, and
 * `enterState` does both in that order. The group chat takes its destination from the circle
 * record, the private chat from `m_personalObj`, which the owner request fills later. Because that
 * answer comes on its own time, `showChat` can run first without a destination and again from
 * `ownerHandler`.
 */
#include "qiv/vesk/selfmedia/view/SocialChatMessageView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "os/ui/collaboration/contacts/GroupModel.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/rpc/IOperation.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/selfmedia/service/SocialGroupClientService.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/states/State.h"

namespace qiv::vesk::selfmedia::view {

using os::mobile::collaboration::chat::view::ChatView;
using os::mobile::collaboration::chat::view::GroupChatView;
using os::ui::collaboration::contacts::vo::SocialGroupVO;

RT_DEFINE_CLASS(SocialChatMessageView, "qiv.vesk.selfmedia.view::SocialChatMessageView", b)
{
    using C = SocialChatMessageView;
    b.base<ChatMessageView>()
        .property("commentBar", &C::commentBar)
        .property("groupChat", &C::groupChat)
        .property("personalChat", &C::personalChat)
        .property("personalObj", &C::personalObj, &C::setPersonalObj)
        .property("service", &C::service)
        .method("enterState", &C::enterState);
}

namespace {

QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// The circle as the group registry keeps it.
std::shared_ptr<SocialGroupVO> groupOf(const rt::Value& circle)
{
    // A record that already is a group object is passed on itself, so the registry and this view
    // share it.
    if (const auto group = circle.as<SocialGroupVO>())
        return group;
    auto group = rt::make<SocialGroupVO>();
    // Anything else that is not an object gives a blank group, so the caller never gets null.
    if (!circle.isObject())
        return group;
    group->setId(text(circle.get(QStringLiteral("id"))));
    group->setLabel(text(circle.get(QStringLiteral("label"))));
    group->setType(text(circle.get(QStringLiteral("type"))));
    group->setIcon(text(circle.get(QStringLiteral("icon"))));
    group->setIs_exist(text(circle.get(QStringLiteral("is_exist"))));
    return group;
}

rt::Value tab(const char* title, const QString& state)
{
    return rt::Value(
        rt::PlainObject::create({{"title", rt::Value(QString::fromUtf8(title))}, {"state", rt::Value(state)}}));
}

// A chat whose destination names nobody has no conversation to show yet.
bool hasDestination(const ChatView& chat)
{
    // The private chat starts from the empty object made in the constructor, so it fails this
    // check until a person with an `id` is set.
    const rt::Value destination = chat.destination();
    return destination.isObject() && !text(destination.get(QStringLiteral("id"))).isEmpty();
}

} // namespace

SocialChatMessageView::SocialChatMessageView()
    : m_commentBar(rt::make<components::CommentBar>()),
      m_personalObj(rt::Value(rt::PlainObject::create())),
      m_service(rt::make<service::SocialGroupClientService>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    auto tabs = rt::ArrayCollection::create();
    tabs->addItem(tab("群聊", GROUP_CHAT));
    tabs->addItem(tab("私聊", PERSONAL_CHAT));
    m_commentBar->setList(tabs);
    m_commentBar->setPercentWidth(100);
    m_commentBar->setHeight(40);
    m_commentBar->addEventListener(components::CommentBar::ITEM_CLICK,
                                   rt::Listener(this, &SocialChatMessageView::barClickHandler));
    addElement(m_commentBar);
    setStates({rt::make<tk::State>(GROUP_CHAT), rt::make<tk::State>(PERSONAL_CHAT)});
    // Only attaches the group chat and does not activate it. The chat is made with whatever
    // `data()` holds now; `setData` passes on the circle later.
    switchTo(GROUP_CHAT);
}

SocialChatMessageView::~SocialChatMessageView() = default;

void SocialChatMessageView::setData(const rt::Value& data)
{
    ChatMessageView::setData(data);
    if (m_groupChat)
        m_groupChat->setData(data);
}

void SocialChatMessageView::setPersonalObj(const rt::Value& person)
{
    // Stored even when the private chat does not exist yet: `switchTo` hands the stored value over
    // when it makes the chat. The person may therefore arrive before or after the first visit to
    // the tab.
    m_personalObj = person;
    if (m_personalChat)
        m_personalChat->setData(person);
}

void SocialChatMessageView::enterState(const QString& state)
{
    // The switch comes first because `showChat` goes by the current state.
    switchTo(state);
    showChat();
}

void SocialChatMessageView::switchTo(const QString& state)
{
    // Any state other than "personalChat" takes the group branch.
    const bool personal = state == PERSONAL_CHAT;
    std::shared_ptr<ChatView> shown;
    if (personal) {
        if (!m_personalChat) {
            m_personalChat = rt::make<ChatView>();
            m_personalChat->setData(m_personalObj);
        }
        shown = m_personalChat;
    } else {
        if (!m_groupChat) {
            m_groupChat = rt::make<GroupChatView>();
            m_groupChat->setData(data());
        }
        shown = m_groupChat;
    }
    const std::shared_ptr<ChatView> hidden =
        personal ? std::static_pointer_cast<ChatView>(m_groupChat) : m_personalChat;
    // Removing the chat only detaches it; the member pointer keeps it for the next visit. The
    // other chat may not have been made yet, hence the null check.
    if (hidden && hidden->parent())
        removeElement(hidden);
    // Entering the state already shown finds the chat attached and does not add it a second time.
    if (!shown->parent()) {
        shown->setPercentWidth(100);
        shown->setPercentHeight(100);
        addElement(shown);
    }
    setCurrentState(state, false);
}

void SocialChatMessageView::activated()
{
    // Its chat is activated once the inbox is known.
    switchTo(GROUP_CHAT);
    // `switchTo` does not touch the bar, so the selected tab is set back here to match the group
    // chat.
    m_commentBar->setSelectedIndex(0);
    os::ui::collaboration::contacts::GroupModel::getInstance()->setGroups({groupOf(data())});
}

void SocialChatMessageView::showChat()
{
    // Chosen by state and not by the bar's selection, so it also fits calls that no tap caused,
    // such as the one after the inbox has loaded.
    const std::shared_ptr<ChatView> shown =
        currentState() == PERSONAL_CHAT ? m_personalChat : std::static_pointer_cast<ChatView>(m_groupChat);
    if (shown && hasDestination(*shown))
        shown->subview1_viewActivateHandler();
}

void SocialChatMessageView::barClickHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value entry = m_commentBar->selectedItem();
    const QString state = entry.isObject() ? text(entry.get(QStringLiteral("state"))) : QString();
    // An entry without a state is ignored before any request is sent.
    if (state.isEmpty())
        return;
    // On the first tap the chat is made with the empty person, so `enterState` shows it without
    // activating it, and `ownerHandler` activates it when the owner arrives. On a later tap the
    // known owner's chat is activated at once, and again after the new answer.
    if (state == PERSONAL_CHAT) {
        const rt::Value id = data().isObject() ? data().get(QStringLiteral("id")) : rt::Value::null();
        if (const auto operation = m_service->invoke(OWNER_INFO, {id})) {
            const rt::Listener answered(this, &SocialChatMessageView::ownerHandler);
            // One handler is given for both outcomes, which is why `ownerHandler` tests for a
            // fault itself.
            operation->addOperationListener(answered, answered);
        }
    }
    enterState(state);
}

void SocialChatMessageView::ownerHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    // A fault, a null answer and an answer that is not an object all leave the known person in
    // place.
    if (!answer || event->type() == os::kernel::event::CommandEvent::FAULT || !answer->result().isObject())
        return;
    setPersonalObj(answer->result());
    // The user may have gone back to the group tab meanwhile. The owner is then only stored, and
    // the next entry to the private tab activates the chat.
    if (currentState() == PERSONAL_CHAT)
        showChat();
}

} // namespace qiv::vesk::selfmedia::view
