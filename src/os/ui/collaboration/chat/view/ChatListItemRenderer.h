#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class BusyIndicator;
class CheckBox;
class HGroup;
class Label;
} // namespace tk

namespace os::ui::collaboration::chat {
class ChatEditManager;
}

namespace os::ui::collaboration::chat::vo {
class TbChatMessageVO;
}

namespace os::ui::collaboration::chat::view {

class ChatContentDisplay;

// The base of the two message rows of the chat's list: a date line above a
// row group holding a check box, a busy indicator, the message's bubble and
// an avatar, arranged by the subclass.
//
// A row given a message (also a recycled row given another one) sets its
// bubble up afresh: side, maximum width (the row's width less 108), data,
// setContent(). At its next commit `sendDateStr` becomes the message's date
// text. The message's `sendState`, `selected` and `showDate` are followed
// while the row shows it: the date line shows while `showDate` is set, the
// check box (shown in edit mode only) shows `selected`.
//
// `editController`: the row listens to its "openEditMode" and
// "closeEditMode" (never twice) until the row is destroyed or given another.
// The bubble's "menuItemClick" is passed on, with the same data and context,
// on the list that owns the row.
class ChatListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr double BUBBLE_MARGIN = 108;

    ChatListItemRenderer();
    ~ChatListItemRenderer() override;

    const QString& chatType() const { return m_chatType; }
    void setChatType(const QString& type);
    bool editMode() const { return m_editMode; }
    void setEditMode(bool mode);
    const std::shared_ptr<ChatEditManager>& editController() const { return m_editController; }
    void setEditController(const std::shared_ptr<ChatEditManager>& manager);
    const QString& sendDateStr() const { return m_sendDateStr; }

    void setData(const rt::Value& data) override;
    // The message shown; null before one is given.
    const std::shared_ptr<vo::TbChatMessageVO>& message() const { return m_message; }

    const std::shared_ptr<tk::Label>& sendDateDisplay() const { return m_sendDateDisplay; }
    const std::shared_ptr<tk::CheckBox>& checkBox() const { return m_checkBox; }
    const std::shared_ptr<tk::BusyIndicator>& loadBusy() const { return m_loadBusy; }
    const std::shared_ptr<ChatContentDisplay>& contentDisplay() const { return m_contentDisplay; }

protected:
    // "right" for the user's own row, "left" for the other party's.
    virtual QString arrowDirection() const = 0;
    // Places a freshly made bubble in the row (replacing the previous one).
    virtual void placeBubble(const std::shared_ptr<ChatContentDisplay>& bubble,
                             const std::shared_ptr<ChatContentDisplay>& previous) = 0;
    // The message's bound fields changed (also once for a new message).
    virtual void messageStateChanged();
    void dataChanged() override;
    void updateDisplayList(double width, double height) override;
    // Raises an event on the list that owns the row.
    void dispatchOnList(const rt::EventPtr& event);

    std::shared_ptr<tk::Label> m_sendDateDisplay;
    std::shared_ptr<tk::CheckBox> m_checkBox;
    std::shared_ptr<tk::BusyIndicator> m_loadBusy;
    std::shared_ptr<ChatContentDisplay> m_contentDisplay;

private:
    void setSendDateStr(const QString& text);
    void openEditModeHandler(const rt::EventPtr& event);
    void closeEditModeHandler(const rt::EventPtr& event);
    void messageChangeHandler(const rt::EventPtr& event);
    void menuItemClickHandler(const rt::EventPtr& event);
    void listenToMessage(bool listen);

    QString m_chatType;
    bool m_editMode = false;
    std::shared_ptr<ChatEditManager> m_editController;
    QString m_sendDateStr;
    std::shared_ptr<vo::TbChatMessageVO> m_message;
};

using ChatListItemRendererPtr = std::shared_ptr<ChatListItemRenderer>;

} // namespace os::ui::collaboration::chat::view
