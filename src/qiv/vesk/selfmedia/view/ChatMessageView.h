#pragma once

#include "qiv/vesk/core/view/SubView.h"

namespace os::ui::collaboration::message {
class GetMessagesAction;
}

namespace qiv::vesk::selfmedia::view {

// The base of the app's screens that embed a conversation: at every
// activation it loads the signed-in person's inbox ([{owner}, 0, 0]); the
// load's answer or fault starts the inbox's poll. The shown conversation is
// activated (showChat) on the answer, on the fault, and at once when the
// inbox held entries already, so that no call went out.
//
// The inbox and its poll are shared by every such screen: the first
// activation takes a hold on it and leaving by any path (the close control,
// a "close" from the navigator, destruction) gives the hold back; the last
// hold given back disposes of the inbox. Screens lying above leave the poll
// running.
class ChatMessageView : public core::view::SubView {
    RT_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("informationDetailView");

    ChatMessageView();
    ~ChatMessageView() override;

    const std::shared_ptr<os::ui::collaboration::message::GetMessagesAction>& getMessagesAction() const
    {
        return m_getMessagesAction;
    }
    // Screens of this kind holding the inbox now.
    static int inboxHolders();

protected:
    void closeView() override;
    // Before the inbox load of an activation.
    virtual void activated() {}
    // Activates the conversation shown now.
    virtual void showChat() {}
    // Gives the inbox back (disposed when no other screen holds it).
    void leave();

private:
    void activateHandler(const rt::EventPtr& event);
    void answeredHandler(const rt::EventPtr& event);
    void closeHandler(const rt::EventPtr& event);
    void loadInbox();

    std::shared_ptr<os::ui::collaboration::message::GetMessagesAction> m_getMessagesAction;
    bool m_holds = false;
};

} // namespace qiv::vesk::selfmedia::view
