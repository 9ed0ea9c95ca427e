#pragma once

#include "rt/collections/IList.h"
#include "tk/containers/Group.h"

#include <cstdint>

namespace tk {
class HGroup;
class Label;
class PopUpAnchor;
class StageRoot;
} // namespace tk

namespace os::ui::control {
class MessageBackground;
class PopUpItemMenu;
class PressController;
} // namespace os::ui::control

namespace os::ui::collaboration::view {
class ImageContentDisplay;
class VideoContentDisplay;
class VoiceDisplay;
} // namespace os::ui::collaboration::view

namespace os::ui::collaboration::chat::vo {
class TbChatMessageVO;
}

namespace os::ui::collaboration::chat::view {

// The bubble of one chat message in its row: the message's content on a
// MessageBackground whose corner points to `arrowDirection` ("right" for
// the user's own messages, "left" for the other party's).
//
// setContent() (once; the row sets `arrowDirection`, the maximum width and
// `data` first) picks the state, menu and content by `contentType`:
// "message" and "file" show `content` ("contentState"), "voice" the clip
// with its seconds ("voiceState"), "video" the video and its `content`
// ("videoState"), "image" the picture ("imageState"), "phone" and
// "videoPhoneCall" a call text by `state`, "groupTelInvite" "多人通话"
// ("callState"). Another kind leaves the bubble as it is, with an empty
// menu. The background is drawn on the next frame.
//
// A tap plays the clip, opens the video or the picture; a long press
// (PressController) opens the item menu above the bubble and announces the
// message through the PopUpItemMenuManager, on whose "openPopMenu" every
// other bubble closes its own. A chosen entry closes the menu, then
// "menuItemClick" is raised (data the message, context the entry's
// `value`). While a finger rests on the bubble, the background's `rectBg`
// shows.
//
// The bubble hears the hub from its creation until it is destroyed.
class ChatContentDisplay : public tk::Group {
    RT_OBJECT
public:
    static inline const QString CONTENT_STATE = QStringLiteral("contentState");
    static inline const QString VOICE_STATE = QStringLiteral("voiceState");
    static inline const QString IMAGE_STATE = QStringLiteral("imageState");
    static inline const QString CALL_STATE = QStringLiteral("callState");
    static inline const QString VIDEO_STATE = QStringLiteral("videoState");
    static inline const QString GROUP_CALL = QStringLiteral("多人通话");
    static inline const QString MISSED = QStringLiteral("未接听,点击回拨");
    static inline const QString REFUSED = QStringLiteral("对方已拒绝,点击回拨");
    static inline const QString CANCELLED = QStringLiteral("已取消");
    static constexpr char16_t PHONE_GLYPH = 0xF095;
    static constexpr char16_t VIDEO_GLYPH = 0xF03D;

    ChatContentDisplay();
    ~ChatContentDisplay() override;

    const std::shared_ptr<vo::TbChatMessageVO>& data() const { return m_data; }
    void setData(const std::shared_ptr<vo::TbChatMessageVO>& message);
    const QString& arrowDirection() const { return m_arrowDirection; }
    void setArrowDirection(const QString& direction);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::uint32_t color);

    void setContent();
    void openPopUp();
    void closePopUp();
    bool popUpOpen() const;

    // The call text of a "phone" or "videoPhoneCall" message.
    static QString callText(const vo::TbChatMessageVO& message);

    const std::shared_ptr<control::MessageBackground>& messageBackground() const { return m_messageBackground; }
    const std::shared_ptr<tk::PopUpAnchor>& menuPopup() const { return m_menuPopup; }
    const std::shared_ptr<control::PopUpItemMenu>& itemMenuList() const { return m_itemMenuList; }
    const std::shared_ptr<control::PressController>& pressController() const { return m_pressController; }
    const std::shared_ptr<tk::HGroup>& contentContainer() const { return m_contentContainer; }
    const std::shared_ptr<tk::Label>& contentDisplay() const { return m_contentDisplay; }
    const std::shared_ptr<tk::Label>& iconDisplay() const { return m_iconDisplay; }
    const std::shared_ptr<collaboration::view::VoiceDisplay>& voicePlay() const { return m_voicePlay; }
    const std::shared_ptr<collaboration::view::ImageContentDisplay>& imageContentDisplay() const
    {
        return m_imageContentDisplay;
    }
    const std::shared_ptr<collaboration::view::VideoContentDisplay>& videoContentDisplay() const
    {
        return m_videoContentDisplay;
    }

protected:
    void createChildren() override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    void enter(const QString& state);
    void setMenu(const rt::IListPtr& items);
    void place(double left, double right, double top, double bottom);
    void redrawLater();
    void hubOpened(const rt::EventPtr& event);
    void menuItemChosen(const rt::EventPtr& event);
    void pressed(const rt::EventPtr& event);
    void highlight(bool shown);
    void imageLoaded(const rt::EventPtr& event);

    std::shared_ptr<vo::TbChatMessageVO> m_data;
    QString m_arrowDirection = QStringLiteral("left");
    std::uint32_t m_backgroundColor = 0xE3E7EE;
    std::shared_ptr<control::MessageBackground> m_messageBackground;
    std::shared_ptr<tk::PopUpAnchor> m_menuPopup;
    std::shared_ptr<control::PopUpItemMenu> m_itemMenuList;
    std::shared_ptr<control::PressController> m_pressController;
    std::shared_ptr<tk::HGroup> m_body;
    std::shared_ptr<tk::HGroup> m_contentContainer;
    std::shared_ptr<tk::Label> m_contentDisplay;
    std::shared_ptr<tk::Label> m_iconDisplay;
    std::shared_ptr<collaboration::view::VoiceDisplay> m_voicePlay;
    std::shared_ptr<collaboration::view::ImageContentDisplay> m_imageContentDisplay;
    std::shared_ptr<collaboration::view::VideoContentDisplay> m_videoContentDisplay;
};

using ChatContentDisplayPtr = std::shared_ptr<ChatContentDisplay>;

} // namespace os::ui::collaboration::chat::view
