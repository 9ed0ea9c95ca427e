#pragma once

#include "os/mobile/collaboration/chat/view/ChatView.h"

namespace os::ui::collaboration::contacts {
class GetGroupAction;
}

namespace os::mobile::collaboration::chat::view {

// The conversation of a social group ("groupChat"). When its children are
// made and `data` is not yet a SocialGroupVO (a record holding the group's
// id), the group is loaded ("getSocialGroupInfo" with the id and true) and
// replaces `data`; the history already loaded stays. A system message at
// this group's own inbox entry loads the group again. One load runs at a
// time; a failed one leaves `data` as it was.
class GroupChatView : public ChatView {
    RT_OBJECT
public:
    GroupChatView();
    ~GroupChatView() override;

    const std::shared_ptr<ui::collaboration::contacts::GetGroupAction>& getGroup() const { return m_getGroup; }
    // Loads the group of `data.id` (nothing while a load is out).
    void loadGroup();

protected:
    void createChildren() override;
    void newMessagesHandler(const rt::EventPtr& event) override;

private:
    void groupResultHandler(const rt::EventPtr& event);

    std::shared_ptr<ui::collaboration::contacts::GetGroupAction> m_getGroup;
};

} // namespace os::mobile::collaboration::chat::view
