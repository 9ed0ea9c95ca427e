#pragma once

#include "rt/collections/ArrayCollection.h"
#include "tk/lists/List.h"

namespace os::ui::control {
class MyVerticallayout;
}

namespace os::ui::collaboration::chat {
class ChatEditManager;
}

namespace os::ui::collaboration::chat::view {

// The messages of one conversation, oldest at the top. A system message
// gets a MessageChatListItemRenderer, a message whose `client` is the
// signed-in user's id a ClientChatListItemRenderer, any other a
// DestinationChatListItemRenderer (with nobody signed in, every message
// that is not a system message is the other party's). Message rows get the
// list's `chatType` and `editController` when they are given a message.
//
// Rows are virtual: only those in view exist, and a row given another
// message sets its bubble up again, so a long conversation costs a
// screenful of rows. Whenever the layout's vertical scroll position is set
// to exactly 0 (not below), `preContentHeight` records the content height,
// `topItem` the message then at the top, and "fetchItems" is raised. Rows raise "reSend" (data: the message) and
// "menuItemClick" (data: the message, context: the entry's value) on the list; none bubble.
class ChatList : public tk::List {
    RT_OBJECT
public:
    static inline const QString FETCH_ITEMS = QStringLiteral("fetchItems");
    static inline const QString RE_SEND = QStringLiteral("reSend");
    static inline const QString MENU_ITEM_CLICK = QStringLiteral("menuItemClick");
    static inline const QString SYSTEM_MESSAGE = QStringLiteral("systemMessage");

    ChatList();
    ~ChatList() override;

    const std::shared_ptr<control::MyVerticallayout>& myVerticallayout() const { return m_myVerticallayout; }
    const QString& chatType() const { return m_chatType; }
    void setChatType(const QString& type);
    const std::shared_ptr<ChatEditManager>& editController() const { return m_editController; }
    void setEditController(const std::shared_ptr<ChatEditManager>& manager);
    double preContentHeight() const { return m_preContentHeight; }
    void setPreContentHeight(double height) { m_preContentHeight = height; }
    // The message at the top when "fetchItems" was last raised (null before).
    const rt::Value& topItem() const { return m_topItem; }
    // Scrolls so that the row of an item starts `offset` below the top of
    // the view (laying out as often as the rows' measured heights move it).
    void scrollItemToTop(const rt::Value& item, double offset = 0);

    // A new collection of the selected messages, in list order.
    rt::ArrayCollectionPtr getSelectedItems() const;
    void clearSelectedItems();

    // The row class a message gets.
    static rt::Value rendererFor(const rt::Value& message);

    void updateRenderer(const tk::IVisualElementPtr& renderer, int itemIndex, const rt::Value& data) override;

private:
    void scrollPositionHandler(const rt::EventPtr& event);

    std::shared_ptr<control::MyVerticallayout> m_myVerticallayout;
    QString m_chatType = QStringLiteral("personalChat");
    std::shared_ptr<ChatEditManager> m_editController;
    double m_preContentHeight = -1;
    rt::Value m_topItem = rt::Value::null();
};

using ChatListPtr = std::shared_ptr<ChatList>;

} // namespace os::ui::collaboration::chat::view
