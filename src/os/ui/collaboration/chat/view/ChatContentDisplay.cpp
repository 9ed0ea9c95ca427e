/*
 * Renders one message as a bubble and turns gestures on it into playback, a menu or an outgoing
 * event. The setters for the message and the arrow only store their values; setContent() then
 * reads them, lets enter() swap the children of m_body, and fills in the menu, the content and the
 * paddings. Drawing the background is put off through redrawLater(), so that it follows the
 * content. Gestures arrive through m_pressController, and menu choices through m_itemMenuList. The
 * PopUpItemMenuManager singleton links the bubbles, so that opening one menu closes the others.
 */
#include "os/ui/collaboration/chat/view/ChatContentDisplay.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/chat/vo/TbChatMessageVO.h"
#include "os/ui/collaboration/view/ImageContentDisplay.h"
#include "os/ui/collaboration/view/VideoContentDisplay.h"
#include "os/ui/collaboration/view/VoiceDisplay.h"
#include "os/ui/control/MessageBackground.h"
#include "os/ui/control/PopUpItemMenu.h"
#include "os/ui/control/PopUpItemMenuManager.h"
#include "os/ui/control/PressController.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/loop/Loop.h"
#include "tk/containers/HGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/popups/PopUpAnchor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <cmath>

namespace os::ui::collaboration::chat::view {

using control::PopUpItemMenuManager;
using kernel::event::ActionEvent;

RT_DEFINE_CLASS(ChatContentDisplay, "os.ui.collaboration.chat.view::ChatContentDisplay", b)
{
    b.base<tk::Group>()
        .property("data", &ChatContentDisplay::data, &ChatContentDisplay::setData)
        .property("arrowDirection", &ChatContentDisplay::arrowDirection, &ChatContentDisplay::setArrowDirection)
        .property("backgroundColor", &ChatContentDisplay::backgroundColor, &ChatContentDisplay::setBackgroundColor)
        .method("setContent", &ChatContentDisplay::setContent)
        .method("openPopUp", &ChatContentDisplay::openPopUp)
        .method("closePopUp", &ChatContentDisplay::closePopUp);
}

ChatContentDisplay::ChatContentDisplay()
    : m_messageBackground(rt::make<control::MessageBackground>()),
      m_menuPopup(rt::make<tk::PopUpAnchor>()),
      m_itemMenuList(rt::make<control::PopUpItemMenu>()),
      m_pressController(rt::make<control::PressController>()),
      m_body(rt::make<tk::HGroup>()),
      m_contentContainer(rt::make<tk::HGroup>()),
      m_contentDisplay(rt::make<tk::Label>())
{
    // The states carry nothing but a name. What is visible in a state is decided by enter(), which
    // swaps the children itself.
    std::vector<tk::StatePtr> states;
    for (const QString& name : {CONTENT_STATE, VOICE_STATE, IMAGE_STATE, CALL_STATE, VIDEO_STATE})
        states.push_back(rt::make<tk::State>(name));
    setStates(std::move(states));
    setCurrentState(CONTENT_STATE, false);
    m_messageBackground->setId(QStringLiteral("messageBackground"));
    m_messageBackground->setBackgroundColor(m_backgroundColor);
    m_menuPopup->setId(QStringLiteral("menuPopup"));
    m_menuPopup->setPopUpPosition(QStringLiteral("above"));
    m_menuPopup->setPopUp(m_itemMenuList);
    m_itemMenuList->setId(QStringLiteral("itemMenuList"));
    m_itemMenuList->addEventListener(control::PopUpItemMenu::ITEM_CLICK,
                                     rt::Listener(this, &ChatContentDisplay::menuItemChosen));
    m_contentContainer->setId(QStringLiteral("contentContainer"));
    m_contentContainer->setVerticalAlign(QStringLiteral("middle"));
    m_contentContainer->setGap(6);
    m_contentDisplay->setId(QStringLiteral("contentDisplay"));
    m_contentDisplay->setStyle(QStringLiteral("fontSize"), 15);
    m_contentDisplay->setStyle(QStringLiteral("color"), 0x333333);
    // The label sits in a container of its own rather than directly in m_body, so enter() can move
    // it as a unit: alone for text, behind the video as its caption, or with a call icon in front
    // of it.
    m_contentContainer->addElement(m_contentDisplay);
    m_body->setVerticalAlign(QStringLiteral("middle"));
    m_body->setGap(6);
    m_body->addElement(m_contentContainer);
    m_pressController->addEventListener(control::PressController::PRESS_EVENT,
                                        rt::Listener(this, &ChatContentDisplay::pressed));
    addEventListener(tk::MouseEvent::MOUSE_DOWN,
                     rt::Listener::function([this](const rt::EventPtr&) { highlight(true); }));
    // MOUSE_OUT counts as well as MOUSE_UP: a finger that slides off the bubble is released
    // elsewhere, and the highlight would otherwise stay on.
    for (const QString& type : {tk::MouseEvent::MOUSE_UP, tk::MouseEvent::MOUSE_OUT})
        addEventListener(type, rt::Listener::function([this](const rt::EventPtr&) { highlight(false); }));
    PopUpItemMenuManager::getInstance()->addEventListener(PopUpItemMenuManager::OPEN_POPUP_MENU,
                                                          rt::Listener(this, &ChatContentDisplay::hubOpened));
}

ChatContentDisplay::~ChatContentDisplay()
{
    // The hub is a shared singleton and not owned by the bubble, so the registration has to be
    // withdrawn here. The object and method must be the same pair that the constructor registered.
    PopUpItemMenuManager::getInstance()->removeEventListener(PopUpItemMenuManager::OPEN_POPUP_MENU,
                                                             rt::Listener(this, &ChatContentDisplay::hubOpened));
}

// Stores the message without showing it; the bubble changes when setContent() is called.
void ChatContentDisplay::setData(const std::shared_ptr<vo::TbChatMessageVO>& message)
{
    assign(m_data, message, QStringLiteral("data"));
}

// The direction is used twice: by setContent() for the paddings and by redrawLater() for the
// background's corner. Setting it alone moves neither.
void ChatContentDisplay::setArrowDirection(const QString& direction)
{
    assign(m_arrowDirection, direction, QStringLiteral("arrowDirection"));
}

void ChatContentDisplay::setBackgroundColor(std::uint32_t color)
{
    if (assign(m_backgroundColor, color, QStringLiteral("backgroundColor")))
        m_messageBackground->setBackgroundColor(color);
}

void ChatContentDisplay::createChildren()
{
    tk::Group::createChildren();
    m_messageBackground->setPercentWidth(100);
    m_messageBackground->setPercentHeight(100);
    // Pinned to all four edges, the anchor covers the bubble, so the menu's "above" position is
    // measured from the whole bubble.
    m_menuPopup->setLeft(0);
    m_menuPopup->setRight(0);
    m_menuPopup->setTop(0);
    m_menuPopup->setBottom(0);
    // The background goes in before the body so that it lies beneath the content.
    addElement(m_messageBackground);
    addElement(m_body);
    addElement(m_menuPopup);
    m_pressController->setTarget(rt::toValue(self<ChatContentDisplay>()));
}

void ChatContentDisplay::stageChanged(tk::StageRoot* oldStage)
{
    tk::Group::stageChanged(oldStage);
    // stage() already gives the new stage here, so null means that the bubble has just been taken
    // off the display.
    if (!stage())
        m_pressController->dispose();
}

// Chooses the text from `state` and from whether the message is the user's own, which holds when
// client() equals owner(). With state "0", client "7" and owner "7" give CANCELLED, while client
// "8" and owner "7" give MISSED. State "1" shows the message's own content, "-1" gives CANCELLED
// for both sides, and an unknown state gives an empty text.
QString ChatContentDisplay::callText(const vo::TbChatMessageVO& message)
{
    const bool own = message.client() == message.owner();
    const QString& state = message.state();
    if (state == QStringLiteral("0"))
        return own ? CANCELLED : MISSED;
    if (state == QStringLiteral("1"))
        return message.content();
    if (state == QStringLiteral("2"))
        return own ? CANCELLED : REFUSED;
    if (state == QStringLiteral("-1"))
        return CANCELLED;
    return {};
}

void ChatContentDisplay::setMenu(const rt::IListPtr& items)
{
    m_itemMenuList->setDataProvider(items);
}

// Takes left, right, top, bottom, whereas setPaddings() wants left, top, right, bottom. place(10,
// 20, 6, 6) therefore becomes setPaddings(10, 6, 20, 6); keep the swap when changing either side.
void ChatContentDisplay::place(double left, double right, double top, double bottom)
{
    m_body->setPaddings(left, top, right, bottom);
}

// Fills m_body for `state`. The special displays are created on first use and kept in members, so
// a bubble pays only for the kind it shows, and their pointers stay null until the matching state
// has been entered.
void ChatContentDisplay::enter(const QString& state)
{
    // This only detaches the parts; the members keep them alive, so a part can be added again
    // below.
    m_body->removeAllElements();
    if (state == VOICE_STATE) {
        if (!m_voicePlay) {
            m_voicePlay = rt::make<collaboration::view::VoiceDisplay>();
            m_voicePlay->setId(QStringLiteral("voicePlay"));
        }
        m_body->addElement(m_voicePlay);
    } else if (state == IMAGE_STATE) {
        if (!m_imageContentDisplay) {
            m_imageContentDisplay = rt::make<collaboration::view::ImageContentDisplay>();
            m_imageContentDisplay->setId(QStringLiteral("imageContentDisplay"));
            // Registered inside the creation branch, so entering the state again does not add a
            // second listener.
            m_imageContentDisplay->addEventListener(QStringLiteral("complete"),
                                                    rt::Listener(this, &ChatContentDisplay::imageLoaded));
        }
        m_body->addElement(m_imageContentDisplay);
    } else if (state == VIDEO_STATE) {
        if (!m_videoContentDisplay) {
            m_videoContentDisplay = rt::make<collaboration::view::VideoContentDisplay>();
            m_videoContentDisplay->setId(QStringLiteral("videoContentDisplay"));
        }
        // The video is added before the container, which puts the caption after it in the
        // horizontal group.
        m_body->addElement(m_videoContentDisplay);
        m_body->addElement(m_contentContainer);
    } else {
        // Plain content and calls share this branch; only a call needs the icon. It is inserted at
        // index 0 to stand in front of the label.
        if (state == CALL_STATE && !m_iconDisplay) {
            m_iconDisplay = rt::make<tk::Label>();
            m_iconDisplay->setId(QStringLiteral("iconDisplay"));
            m_iconDisplay->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
            m_iconDisplay->setStyle(QStringLiteral("fontSize"), 18);
            m_iconDisplay->setStyle(QStringLiteral("color"), 0x3A8EE6);
            m_contentContainer->addElementAt(m_iconDisplay, 0);
        }
        m_body->addElement(m_contentContainer);
    }
    setCurrentState(state, false);
}

// Turns the stored message into visible content; without a message nothing changes. Each known
// kind calls enter() first, because the displays filled afterwards may not exist before that. The
// steps after the chain of cases run for an unknown kind too.
void ChatContentDisplay::setContent()
{
    if (!m_data)
        return;
    const QString kind = m_data->contentType();
    // Any direction other than "right" is treated as left. The wide side follows the corner:
    // "right" gives 10 on the left and 20 on the right, "left" the reverse.
    const bool right = m_arrowDirection == QStringLiteral("right");
    // The corner band lies on the speaker's side: the content keeps clear of it.
    const double nearLeft = right ? 10 : 20;
    const double nearRight = right ? 20 : 10;
    if (kind == QStringLiteral("message") || kind == QStringLiteral("file")) {
        enter(CONTENT_STATE);
        // Text and files look the same here but differ in their menus: a file gets the media
        // entries.
        setMenu(rt::ArrayList::create(kind == QStringLiteral("message") ? ChatController::TEXT_MENU_ITEMS()
                                                                        : ChatController::MEDIA_MENU_ITEMS()));
        m_contentDisplay->setText(m_data->content());
        place(nearLeft, nearRight, 10, 10);
    } else if (kind == QStringLiteral("voice")) {
        enter(VOICE_STATE);
        setMenu(rt::ArrayList::create(ChatController::MEDIA_MENU_ITEMS()));
        m_voicePlay->setRemoteURI(m_data->contentURL());
        m_voicePlay->setLocalURI(ChatController::CHAT_STORAGE_DIRECTORY);
        // For a voice message `content` holds the duration, and a double quote is appended as the
        // sign for seconds: "12" is shown as 12".
        m_voicePlay->setDuringTime(m_data->content() + u'"');
        place(nearLeft, nearRight, 6, 6);
    } else if (kind == QStringLiteral("video")) {
        enter(VIDEO_STATE);
        setMenu(rt::ArrayList::create(ChatController::MEDIA_MENU_ITEMS()));
        m_videoContentDisplay->setRemoteURI(m_data->contentURL());
        // Voice and image get the common storage directory as their local URI; a video gets the
        // path kept in its own message.
        m_videoContentDisplay->setLocalURI(m_data->localURL());
        m_contentDisplay->setText(m_data->content());
        place(nearLeft, nearRight, 6, 6);
    } else if (kind == QStringLiteral("image")) {
        enter(IMAGE_STATE);
        setMenu(rt::ArrayList::create(ChatController::MEDIA_MENU_ITEMS()));
        m_imageContentDisplay->setRemoteURI(m_data->contentURL());
        m_imageContentDisplay->setLocalURI(ChatController::CHAT_STORAGE_DIRECTORY);
        // Comes last, once both URIs are in place.
        m_imageContentDisplay->setImageSource();
        // Pictures get a narrower margin, but the corner's side is still 10 wider: 5 and 15
        // instead of 10 and 20.
        place(right ? 5 : 15, right ? 15 : 5, 5, 5);
    } else if (kind == QStringLiteral("videoPhoneCall") || kind == QStringLiteral("phone") ||
               kind == QStringLiteral("groupTelInvite")) {
        enter(CALL_STATE);
        setMenu(rt::ArrayList::create(ChatController::DEFAULT_MENU_ITEMS()));
        const bool group = kind == QStringLiteral("groupTelInvite");
        // Only "phone" gets the handset glyph; video calls and group invitations share the other
        // one.
        m_iconDisplay->setText(QString(QChar(kind == QStringLiteral("phone") ? PHONE_GLYPH : VIDEO_GLYPH)));
        // A group invitation has a fixed text, so its `state` is not consulted.
        m_contentDisplay->setText(group ? GROUP_CALL : callText(*m_data));
        place(nearLeft, nearRight, 10, 10);
    } else {
        // Only the menu is emptied; state, text and paddings stay as they were.
        setMenu(nullptr);
    }
    // The label was laid out before it had a text: it may now take up to the
    // bubble's width, and wraps there.
    const double room = std::isnan(maxWidth()) ? 10000 : std::max(0.0, maxWidth() - 40);
    // With a maximum width of 300 the label may take 260; with 30 the result is held at 0 instead
    // of becoming -10. A NaN maximum means that none was set, and 10000 then serves as practically
    // unlimited.
    m_contentDisplay->setMaxWidth(room);
    m_contentDisplay->setActualSize(room, m_contentDisplay->height());
    redrawLater();
}

// Postpones the drawing so that the layout can settle first. The direction is read when the
// callback runs, so a change made after queuing still counts.
void ChatContentDisplay::redrawLater()
{
    rt::Loop::callLater(this, [this] {
        m_messageBackground->setDirection(m_arrowDirection);
        m_messageBackground->draw();
    });
}

void ChatContentDisplay::imageLoaded(const rt::EventPtr&)
{
    // The picture has sized itself: the bubble follows it, and so does its background.
    invalidateSize();
    redrawLater();
}

bool ChatContentDisplay::popUpOpen() const
{
    return m_menuPopup->displayPopUp();
}

void ChatContentDisplay::openPopUp()
{
    m_menuPopup->setDisplayPopUp(true);
    // Above the bubble: the menu needs its size for that.
    m_itemMenuList->validateNow();
    m_menuPopup->updatePopUpTransform();
    // The announcement reaches this bubble's hubOpened() as well; its menu stays open because the
    // message announced is its own.
    PopUpItemMenuManager::getInstance()->openPopUp(rt::toValue(m_data));
}

void ChatContentDisplay::closePopUp()
{
    m_menuPopup->setDisplayPopUp(false);
}

void ChatContentDisplay::hubOpened(const rt::EventPtr& event)
{
    const auto opened = std::static_pointer_cast<ActionEvent>(event)->data().as<vo::TbChatMessageVO>();
    // Messages are compared by pointer, not by id: another object with the same content counts as
    // a different message and closes the menu. An announcement without a message closes it too.
    if (!opened || opened != m_data)
        closePopUp();
}

void ChatContentDisplay::menuItemChosen(const rt::EventPtr& event)
{
    // The chosen entry is taken out of the event before the menu is closed and the outgoing event
    // is raised.
    const rt::Value command = std::static_pointer_cast<ActionEvent>(event)->data();
    closePopUp();
    // An entry that is not an object is still reported, with an empty value as context.
    const rt::Value value = command.isObject() ? command.get(QStringLiteral("value")) : rt::Value();
    dispatchEvent(rt::make<ActionEvent>(PopUpItemMenuManager::MENU_ITEM_CLICK, rt::toValue(m_data), value));
}

// Both gestures come as the same event and are told apart by the "type" field of its data. Data
// that is not an object gives an empty type, which matches neither and is ignored.
void ChatContentDisplay::pressed(const rt::EventPtr& event)
{
    const rt::Value data = std::static_pointer_cast<ActionEvent>(event)->data();
    const QString type = data.isObject() ? data.get(QStringLiteral("type")).toString() : QString();
    if (type == control::PressController::PRESS) {
        openPopUp();
        return;
    }
    if (type != control::PressController::CLICK || !m_data)
        return;
    const QString kind = m_data->contentType();
    // The display pointers are tested because they stay null until setContent() has entered the
    // matching state. A click on text, a file or a call does nothing here.
    if (kind == QStringLiteral("voice") && m_voicePlay)
        m_voicePlay->playVoice();
    else if (kind == QStringLiteral("video") && m_videoContentDisplay)
        m_videoContentDisplay->playVideo();
    else if (kind == QStringLiteral("image") && m_imageContentDisplay)
        m_imageContentDisplay->openImageView();
}

void ChatContentDisplay::highlight(bool shown)
{
    // There may be no highlight rectangle, in which case the touch has no visible effect.
    const auto& rect = m_messageBackground->rectBg();
    if (!rect)
        return;
    rect->setVisible(shown);
    rect->setIncludeInLayout(shown);
}

} // namespace os::ui::collaboration::chat::view
