/*
 * Extends the chat screen to a group whose full record may have to be fetched first. Loading runs
 * in two halves: loadGroup sends the request, and groupResultHandler later swaps the result in as
 * the screen's data. Both the first display and certain inbox messages enter through loadGroup.
 */
#include "os/mobile/collaboration/chat/view/GroupChatView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/contacts/GetGroupAction.h"
#include "os/ui/collaboration/contacts/vo/SocialGroupVO.h"
#include "os/ui/collaboration/message/MessageController.h"
#include "os/ui/collaboration/message/vo/TbMessageVO.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"

namespace os::mobile::collaboration::chat::view {

using ui::collaboration::contacts::vo::SocialGroupVO;

RT_DEFINE_CLASS(GroupChatView, "os.mobile.collaboration.chat.view::GroupChatView", b)
{
    b.base<ChatView>().property("getGroup", &GroupChatView::getGroup).method("loadGroup", &GroupChatView::loadGroup);
}

GroupChatView::GroupChatView() : m_getGroup(rt::make<ui::collaboration::contacts::GetGroupAction>())
{
    // Set at construction, so the type is in place before createChildren runs.
    setChatType(ui::collaboration::chat::ChatController::GROUP_CHAT);
    m_getGroup->addEventListener(QStringLiteral("result"), rt::Listener(this, &GroupChatView::groupResultHandler));
}

GroupChatView::~GroupChatView() = default;

void GroupChatView::createChildren()
{
    ChatView::createChildren();
    if (!data().as<SocialGroupVO>())
        loadGroup();
}

void GroupChatView::loadGroup()
{
    // Data that is no object, or has no id, ends the call here without a request.
    const rt::Value id = data().isObject() ? data().get(QStringLiteral("id")) : rt::Value::null();
    if (id.isNullish())
        return;
    m_getGroup->setContext(rt::Value(rt::Array::create({id, rt::Value(true)})));
    m_getGroup->execute();
}

void GroupChatView::groupResultHandler(const rt::EventPtr& /*event*/)
{
    // A result of another type is ignored and the current data stays.
    if (const auto group = m_getGroup->data().as<SocialGroupVO>())
        setData(rt::toValue(group));
}

void GroupChatView::newMessagesHandler(const rt::EventPtr& event)
{
    // The base handles the arrival first; what follows only decides whether the group's own record
    // must be fetched again.
    ChatView::newMessagesHandler(event);
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    if (!action || action->data().toString() != ui::collaboration::message::MessageController::CHAT_MESSAGE)
        return;
    const auto entry = std::dynamic_pointer_cast<ui::collaboration::message::vo::TbMessageVO>(conversationEntry());
    // A null entry, from a missing conversation or another type, fails the first test.
    if (entry && entry->type() == ui::collaboration::chat::ChatController::GROUP_CHAT &&
        entry->contentType() == QStringLiteral("systemMessage"))
        loadGroup();
}

} // namespace os::mobile::collaboration::chat::view
