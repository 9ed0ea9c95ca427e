#pragma once

#include "qiv/vesk/selfmedia/view/ChatMessageView.h"

namespace os::mobile::collaboration::chat::view {
class ChatView;
class GroupChatView;
} // namespace os::mobile::collaboration::chat::view
namespace os::ui::rpc {
class Service;
}
namespace qiv::vesk::components {
class CommentBar;
}

namespace qiv::vesk::selfmedia::view {

// The chat of one private circle (`data`: the circle record): a tab bar
// over the circle's group chat ("群聊", state "groupChat") or a private chat
// with the circle's owner ("私聊", state "personalChat"). Each chat is made
// the first time its state is entered and the same one is shown after;
// entering a state activates its chat.
//
// Every activation shows the group tab again, makes the circle the only
// known group and loads the inbox (see ChatMessageView). Every tap on the
// private tab asks for the owner ("getSocialGroupOwnerInfo" with the
// circle's id); the tab shows at once, and the answer, when it comes,
// becomes `personalObj`, the private chat's destination (a fault leaves it).
class SocialChatMessageView : public ChatMessageView {
    RT_OBJECT
public:
    static inline const QString GROUP_CHAT = QStringLiteral("groupChat");
    static inline const QString PERSONAL_CHAT = QStringLiteral("personalChat");
    static inline const QString OWNER_INFO = QStringLiteral("getSocialGroupOwnerInfo");

    SocialChatMessageView();
    ~SocialChatMessageView() override;

    void setData(const rt::Value& data) override;

    const std::shared_ptr<components::CommentBar>& commentBar() const { return m_commentBar; }
    // Null until its state is first entered.
    const std::shared_ptr<os::mobile::collaboration::chat::view::GroupChatView>& groupChat() const
    {
        return m_groupChat;
    }
    const std::shared_ptr<os::mobile::collaboration::chat::view::ChatView>& personalChat() const
    {
        return m_personalChat;
    }
    const rt::Value& personalObj() const { return m_personalObj; }
    void setPersonalObj(const rt::Value& person);
    const std::shared_ptr<os::ui::rpc::Service>& service() const { return m_service; }

    // Shows the chat of a state, made on the first entry, and activates it.
    void enterState(const QString& state);

protected:
    void activated() override;
    void showChat() override;

private:
    void switchTo(const QString& state);
    void barClickHandler(const rt::EventPtr& event);
    void ownerHandler(const rt::EventPtr& event);

    std::shared_ptr<components::CommentBar> m_commentBar;
    std::shared_ptr<os::mobile::collaboration::chat::view::GroupChatView> m_groupChat;
    std::shared_ptr<os::mobile::collaboration::chat::view::ChatView> m_personalChat;
    rt::Value m_personalObj;
    std::shared_ptr<os::ui::rpc::Service> m_service;
};

} // namespace qiv::vesk::selfmedia::view
