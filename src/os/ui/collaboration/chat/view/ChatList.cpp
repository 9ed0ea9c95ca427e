/*
 * Chooses a row class for each message, hands the rows the list's settings and asks for more
 * messages when the view reaches the top. The constructor wires up the layout and the renderer
 * function; updateRenderer then prepares a row for its item, and scrollPositionHandler turns an
 * arrival at position 0 into "fetchItems". That handler first stores the content height and the
 * first item, which a listener can use with scrollItemToTop to restore the view. Selection is not
 * stored in the list: it is a flag on each message, read and cleared by walking the data provider.
 */
#include "os/ui/collaboration/chat/view/ChatList.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/ChatEditManager.h"
#include "os/ui/collaboration/chat/view/ClientChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/DestinationChatListItemRenderer.h"
#include "os/ui/collaboration/chat/view/MessageChatListItemRenderer.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/util/UcUtil.h"
#include "os/ui/control/MyVerticallayout.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "tk/core/LayoutManager.h"
#include "tk/lists/DataGroup.h"

namespace os::ui::collaboration::chat::view {

RT_DEFINE_CLASS(ChatList, "os.ui.collaboration.chat.view::ChatList", b)
{
    b.base<tk::List>()
        .property("chatType", &ChatList::chatType, &ChatList::setChatType)
        .property("editController", &ChatList::editController, &ChatList::setEditController)
        .property("preContentHeight", &ChatList::preContentHeight, &ChatList::setPreContentHeight)
        .property("topItem", &ChatList::topItem)
        .method("getSelectedItems", &ChatList::getSelectedItems)
        .method("clearSelectedItems", &ChatList::clearSelectedItems);
}

ChatList::ChatList() : m_myVerticallayout(rt::make<control::MyVerticallayout>())
{
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    m_myVerticallayout->setGap(0);
    m_myVerticallayout->setHorizontalAlign(QStringLiteral("contentJustify"));
    m_myVerticallayout->addEventListener(control::MyVerticallayout::VERTICAL_SCROLL_POSITION_CHANGED,
                                         rt::Listener(this, &ChatList::scrollPositionHandler));
    setLayout(m_myVerticallayout);
    // The function captures nothing, so holding it in the list makes no reference back to the
    // list.
    setItemRendererFunction(rt::toValue(rt::Function::of(
        [](const rt::ValueList& args) { return rendererFor(args.empty() ? rt::Value() : args.front()); })));
}

ChatList::~ChatList() = default;

rt::Value ChatList::rendererFor(const rt::Value& item)
{
    const auto message = item.as<vo::TbChatMessageVO>();
    // Tested before the sender, so a system message gets its own row class even if its `client` is
    // the signed-in user.
    if (message && message->contentType() == SYSTEM_MESSAGE)
        return MessageChatListItemRenderer::staticClass().value();
    const QString user = util::UcUtil::personId(util::UcUtil::userPerson());
    // Without the test for an empty id, a message with an empty `client` would count as the user's
    // own while nobody is signed in.
    if (message && !user.isEmpty() && message->client() == user)
        return ClientChatListItemRenderer::staticClass().value();
    return DestinationChatListItemRenderer::staticClass().value();
}

// Rows already on show are not updated from here; they take the new value when updateRenderer next
// runs for them.
void ChatList::setChatType(const QString& type)
{
    assign(m_chatType, type, QStringLiteral("chatType"));
}

void ChatList::setEditController(const std::shared_ptr<ChatEditManager>& manager)
{
    assign(m_editController, manager, QStringLiteral("editController"));
}

void ChatList::updateRenderer(const tk::IVisualElementPtr& renderer, int itemIndex, const rt::Value& data)
{
    // The settings go in before the base call, so a row already has them when the base class deals
    // with the data. Rows that are not ChatListItemRenderers skip this step.
    if (const auto row = std::dynamic_pointer_cast<ChatListItemRenderer>(renderer)) {
        row->setChatType(m_chatType);
        row->setEditController(m_editController);
    }
    tk::List::updateRenderer(renderer, itemIndex, data);
}

rt::ArrayCollectionPtr ChatList::getSelectedItems() const
{
    auto selected = rt::make<rt::ArrayCollection>();
    const rt::IListPtr& items = dataProvider();
    // With no data provider the loop does not run and the caller gets an empty collection, not
    // null.
    for (int i = 0; items && i < items->length(); ++i) {
        const rt::Value item = items->getItemAt(i);
        if (const auto message = item.as<vo::TbChatMessageVO>(); message && message->selected())
            selected->addItem(item);
    }
    return selected;
}

void ChatList::clearSelectedItems()
{
    // Clearing the flag on the message is enough, because a row on show listens to its message and
    // refreshes its check box.
    const rt::IListPtr& items = dataProvider();
    for (int i = 0; items && i < items->length(); ++i)
        if (const auto message = items->getItemAt(i).as<vo::TbChatMessageVO>(); message && message->selected())
            message->setSelected(false);
}

void ChatList::scrollPositionHandler(const rt::EventPtr& event)
{
    const auto* action = dynamic_cast<const kernel::event::ActionEvent*>(event.get());
    // The comparison is exact: -3 or 0.5 is ignored, as is an event without a number.
    if (!action || !action->data().isNumber() || action->data().toNumber() != 0)
        return;
    const auto group = dataGroup();
    // Both fields are filled before the event goes out, so a listener reads the state from before
    // it adds anything. If the height was 1000 and becomes 1600 after older messages went in
    // above, the old top has moved down by 600. An empty list still raises the event, with a null
    // `topItem`.
    m_preContentHeight = group ? group->contentHeight() : 0;
    const rt::IListPtr& items = dataProvider();
    m_topItem = items && items->length() > 0 ? items->getItemAt(0) : rt::Value::null();
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(FETCH_ITEMS));
}

void ChatList::scrollItemToTop(const rt::Value& item, double offset)
{
    const auto group = dataGroup();
    const rt::IListPtr& items = dataProvider();
    // An item that is not in the list, or a list without data, leaves the scroll position alone.
    const int index = items ? items->getItemIndex(item) : -1;
    if (!group || index < 0)
        return;
    // Rows not yet measured are estimated: each pass measures those in view
    // and moves the position by what the row's place turned out to be.
    constexpr int PASSES = 10;
    for (int pass = 0; pass < PASSES; ++pass) {
        // The layout has to be brought up to date first, or the row's y read below would be from
        // before the last move.
        tk::LayoutManager::getInstance().validateClient(this);
        const auto row = std::dynamic_pointer_cast<tk::UIComponent>(group->getVirtualElementAt(index));
        if (!row)
            return;
        // With an offset of 30 and a row at 500 the position becomes 470. If measuring then moves
        // the row to 540, the next pass sets 510, and the pass after that ends the loop once
        // nothing moves. After the tenth pass the last position stands.
        const double target = row->y() - offset;
        if (target == group->verticalScrollPosition())
            return;
        group->setVerticalScrollPosition(target);
    }
}

} // namespace os::ui::collaboration::chat::view
