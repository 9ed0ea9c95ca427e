#pragma once

#include "qiv/vesk/selfmedia/view/ChatMessageView.h"

namespace os::mobile::collaboration::chat::view {
class GroupChatView;
}

namespace tk {
class Label;
}

namespace qiv::vesk::ticket::view {

// The group chat of one screening: `data` is a group record made from a
// ticket (`id` the screening's MOVIE_ID), the destination of the embedded
// group chat, which loads the full group by that id. The chat is activated
// once the inbox load has answered (see ChatMessageView). Both states show
// the same chat.
//
// Events: "chatMessageCloseView" (ActionEvent, no data) on the screen when
// its close control is used, before it closes.
class TicketChatMessageView : public selfmedia::view::ChatMessageView {
    RT_OBJECT
public:
    static inline const QString CLOSE_VIEW = QStringLiteral("chatMessageCloseView");
    static inline const QString GROUP_CHAT = QStringLiteral("groupChat");
    static inline const QString PERSONAL_CHAT = QStringLiteral("personalChat");
    static inline const QString CHAT_LABEL = QStringLiteral("观影群聊");

    TicketChatMessageView();
    ~TicketChatMessageView() override;

    const std::shared_ptr<os::mobile::collaboration::chat::view::GroupChatView>& chatView() const { return m_chatView; }
    const std::shared_ptr<tk::Label>& chatLabel() const { return m_chatLabel; }

protected:
    void closeView() override;
    void showChat() override;

public:
    void setData(const rt::Value& data) override;

private:
    std::shared_ptr<os::mobile::collaboration::chat::view::GroupChatView> m_chatView;
    std::shared_ptr<tk::Label> m_chatLabel;
};

} // namespace qiv::vesk::ticket::view
