#pragma once

#include "os/ui/collaboration/chat/view/ChatListItemRenderer.h"

namespace tk {
class HGroup;
class VGroup;
} // namespace tk

namespace os::ui::person::view {
class PersonIcon;
}

namespace os::ui::collaboration::chat::view {

// The row of a message of the other party (or of another member of a
// group): the sender's avatar (`img`, the message's person) on the left,
// the bubble beside it; in a group chat the sender's `name` above the
// bubble. The row has no tap action of its own; its busy indicator stays
// hidden (the other party's messages arrive sent).
class DestinationChatListItemRenderer : public ChatListItemRenderer {
    RT_OBJECT
public:
    DestinationChatListItemRenderer();
    ~DestinationChatListItemRenderer() override;

    const std::shared_ptr<tk::HGroup>& distDisplay() const { return m_distDisplay; }
    const std::shared_ptr<tk::Label>& nameDisplay() const { return m_nameDisplay; }
    const std::shared_ptr<person::view::PersonIcon>& img() const { return m_img; }

protected:
    QString arrowDirection() const override { return QStringLiteral("left"); }
    void placeBubble(const std::shared_ptr<ChatContentDisplay>& bubble,
                     const std::shared_ptr<ChatContentDisplay>& previous) override;
    void messageStateChanged() override;

private:
    std::shared_ptr<tk::HGroup> m_distDisplay;
    std::shared_ptr<tk::VGroup> m_bubbleColumn;
    std::shared_ptr<tk::Label> m_nameDisplay;
    std::shared_ptr<person::view::PersonIcon> m_img;
};

} // namespace os::ui::collaboration::chat::view
