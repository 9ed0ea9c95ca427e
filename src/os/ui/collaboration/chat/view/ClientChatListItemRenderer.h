#pragma once

#include "os/ui/collaboration/chat/view/ChatListItemRenderer.h"

namespace tk {
class HGroup;
}

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::person::view {
class LoggedUserIcon;
}

namespace os::ui::collaboration::chat::view {

// The row of a message the signed-in user sent: the bubble on the right
// with the user's avatar (`img`) beside it, and on its left the busy
// indicator while the message is being sent ("0") or the resend control
// while it failed ("2"). A tap on the resend control raises "reSend" on the
// list with the message; a tap anywhere else on the row flips the message's
// `selected` flag.
class ClientChatListItemRenderer : public ChatListItemRenderer {
    RT_OBJECT
public:
    static inline const QString RE_SEND = QStringLiteral("reSend");
    // The information glyph of the icon font.
    static constexpr char16_t RESEND_GLYPH = 0xF05A;

    ClientChatListItemRenderer();
    ~ClientChatListItemRenderer() override;

    const std::shared_ptr<tk::HGroup>& clientDisplay() const { return m_clientDisplay; }
    const std::shared_ptr<control::LinkButton>& reSendButton() const { return m_reSendButton; }
    const std::shared_ptr<person::view::LoggedUserIcon>& img() const { return m_img; }

protected:
    QString arrowDirection() const override { return QStringLiteral("right"); }
    void placeBubble(const std::shared_ptr<ChatContentDisplay>& bubble,
                     const std::shared_ptr<ChatContentDisplay>& previous) override;
    void messageStateChanged() override;

private:
    void reSendHandler(const rt::EventPtr& event);
    void clickHandler(const rt::EventPtr& event);

    std::shared_ptr<tk::HGroup> m_clientDisplay;
    std::shared_ptr<control::LinkButton> m_reSendButton;
    std::shared_ptr<person::view::LoggedUserIcon> m_img;
};

} // namespace os::ui::collaboration::chat::view
