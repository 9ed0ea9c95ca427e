#pragma once

#include "os/ui/template/flat/SubView.h"
#include "rt/loop/Loop.h"

#include <QList>
#include <QSet>

namespace os::ui::collaboration::chat {
class ChatController;
class ChatEditManager;
} // namespace os::ui::collaboration::chat

namespace os::ui::collaboration::chat::view {
class ChatInput;
class ChatList;
} // namespace os::ui::collaboration::chat::view

namespace os::ui::collaboration::chat::vo {
class TbChatMessageVO;
}

namespace os::mobile::test {
class FileUploadController;
}

namespace os::mobile::collaboration::chat::view {

// One conversation: the message list over the input bar, on a white flat
// screen without its own bar. `data` (also `destination`) is the other
// side: a chat person, any record with `id`, `name`, `icon`, or a group.
//
// Activation (by the navigator, or by a host with no event) loads the
// history once while the list is empty, starts hearing the inbox and, for a
// chat person, sets the title "name(stateLabel)" (the name alone without a
// state label). The list scrolls to its end on the next frame after the
// first page, an added and a sent message; reaching its top asks for the
// next older page, after which the message that was on top stays in place.
//
// A typed text shows at once, pending, and is sent 3000 ms later; when the
// screen leaves the display (or goes) every text still waiting is sent at
// once. A voice clip, picture, video or file shows pending, is handed to
// the upload queue on the next frame and is sent once uploaded (a sent
// picture or clip becomes the local copy its bubble reads); a failed
// or refused upload marks it failed. A resend sends a failed text again and
// uploads a failed file again (from its local copy when the queue no longer
// holds it). Inbox arrivals ("chatMessage" only) of this conversation's
// entry, wherever it stands in the inbox, mark it read and append its last
// message once.
//
// A press outside a bubble closes every message menu; a click on the list
// folds the input bar. States "normal" (list and bar) and "edit" (the list
// alone; entering clears every selection).
//
// Lifetime: the screen owns its controller, edit manager, upload queue and
// timers; deferred work and timers hold it weakly. It hears the inbox from
// its first activation until "close" or its destruction.
class ChatView : public ui::template_::flat::SubView {
    RT_OBJECT
public:
    static inline const QString WHITE_VIEW = QStringLiteral("whiteView");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString EDIT = QStringLiteral("edit");
    static inline const QString LOCATION_MESSAGE_ID = QStringLiteral("locationMessageId");
    static constexpr std::int64_t SEND_DELAY = 3000;
    static constexpr int SCROLL_PASSES = 10;

    ChatView();
    ~ChatView() override;

    rt::Value destination() const { return data(); }
    const QString& chatType() const { return m_chatType; }
    void setChatType(const QString& type);

    const std::shared_ptr<ui::collaboration::chat::ChatController>& chatController() const { return m_chatController; }
    const std::shared_ptr<ui::collaboration::chat::ChatEditManager>& chatEditManager() const
    {
        return m_chatEditManager;
    }
    const std::shared_ptr<test::FileUploadController>& fileUploadController() const { return m_fileUploadController; }
    const std::shared_ptr<ui::collaboration::chat::view::ChatList>& conversationList() const
    {
        return m_conversationList;
    }
    const std::shared_ptr<ui::collaboration::chat::view::ChatInput>& messageInput() const { return m_messageInput; }
    // The handle of the latest text timer (0 before any).
    rt::Loop::Handle timeoutId() const { return m_timeoutId; }
    // Texts waiting for their timer.
    int pendingTexts() const { return static_cast<int>(m_pending.size()); }

    void subview1_viewActivateHandler(const rt::EventPtr& event = nullptr);
    void navigationBtn_clickHandler(const rt::EventPtr& event = nullptr);
    void editBtn_removeItemHandler(const rt::EventPtr& event = nullptr);
    void editBtn_forwardHandler(const rt::EventPtr& event = nullptr);

    // Sends every text still waiting for its timer, now.
    void flushPendingTexts();
    // Scrolls the list to its end at once.
    void scrollToEnd();

protected:
    void createChildren() override;
    // The inbox said something new; a group reloads here too.
    virtual void newMessagesHandler(const rt::EventPtr& event);
    // The inbox entry of this conversation, or null.
    std::shared_ptr<rt::Object> conversationEntry() const;

private:
    struct PendingText {
        rt::Loop::Handle handle;
        std::shared_ptr<ui::collaboration::chat::vo::TbChatMessageVO> message;
    };

    void initializeHandler(const rt::EventPtr& event);
    void contextChangeHandler(const rt::EventPtr& event);
    void closeHandler(const rt::EventPtr& event);
    void removedFromStageHandler(const rt::EventPtr& event);
    void stateChangeHandler(const rt::EventPtr& event);
    void pressHandler(const rt::EventPtr& event);
    void scrollLaterHandler(const rt::EventPtr& event);
    void fetchResultHandler(const rt::EventPtr& event);
    void fetchItemsHandler(const rt::EventPtr& event);
    void listClickHandler(const rt::EventPtr& event);
    void sendHandler(const rt::EventPtr& event);
    void reSendHandler(const rt::EventPtr& event);
    void uploadCompleteHandler(const rt::EventPtr& event);
    void uploadFailedHandler(const rt::EventPtr& event);
    void recordLocalCopy(const ui::collaboration::chat::vo::TbChatMessageVO& message);
    void sendLater(const std::shared_ptr<ui::collaboration::chat::vo::TbChatMessageVO>& message);
    void textTimerFired(rt::Loop::Handle handle);
    void upload(const rt::Value& file, const QString& id,
                const std::shared_ptr<ui::collaboration::chat::vo::TbChatMessageVO>& message);
    std::shared_ptr<ui::collaboration::chat::vo::TbChatMessageVO> messageOfUpload(const rt::EventPtr& event) const;
    void listenToInbox(bool listen);

    QString m_chatType = QStringLiteral("personalChat");
    std::shared_ptr<ui::collaboration::chat::ChatController> m_chatController;
    std::shared_ptr<ui::collaboration::chat::ChatEditManager> m_chatEditManager;
    std::shared_ptr<test::FileUploadController> m_fileUploadController;
    std::shared_ptr<ui::collaboration::chat::view::ChatList> m_conversationList;
    std::shared_ptr<ui::collaboration::chat::view::ChatInput> m_messageInput;
    rt::Loop::Handle m_timeoutId = 0;
    QList<PendingText> m_pending;
    // Ids of inbox arrivals already asked for, so that one announced twice shows once.
    QSet<QString> m_arrivals;
    bool m_inboxHeard = false;
};

using ChatViewPtr = std::shared_ptr<ChatView>;

} // namespace os::mobile::collaboration::chat::view
