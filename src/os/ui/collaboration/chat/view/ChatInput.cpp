#include "os/ui/collaboration/chat/view/ChatInput.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/ChatInputController.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/TextInput.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <cmath>
#include <utility>

namespace os::ui::collaboration::chat::view {

using kernel::event::ActionEvent;

RT_DEFINE_CLASS(ChatInput, "os.ui.collaboration.chat.view::ChatInput", b)
{
    b.base<tk::Group>()
        .property("inputHeight", &ChatInput::inputHeight, &ChatInput::setInputHeight)
        .property("state", &ChatInput::state)
        .method("hideUploadList", &ChatInput::hideUploadList);
}

namespace {

constexpr char16_t PLUS_GLYPH = 0xF055;

std::shared_ptr<tk::Label> glyph(double size)
{
    auto label = rt::make<tk::Label>();
    label->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    label->setStyle(QStringLiteral("fontSize"), size);
    label->setStyle(QStringLiteral("color"), 0x666666);
    return label;
}

std::shared_ptr<control::LinkButton> iconButton(const std::shared_ptr<tk::Label>& icon)
{
    auto button = rt::make<control::LinkButton>();
    button->setWidth(36);
    button->setHeight(36);
    button->setStyle(QStringLiteral("icon"), rt::toValue(icon));
    return button;
}

// A transparent surface, so that the whole area answers a tap.
std::shared_ptr<tk::Rect> hitArea()
{
    auto rect = rt::make<tk::Rect>();
    rect->setPercentWidth(100);
    rect->setPercentHeight(100);
    rect->setFill(rt::make<tk::SolidColor>(0xFFFFFF, 0));
    return rect;
}

std::uint32_t viewLineColor()
{
    const tk::CSSStyleDeclaration* view = tk::StyleManager::getInstance().getStyleDeclaration(QStringLiteral(".view"));
    const rt::Value color = view ? view->getStyle(QStringLiteral("lineColor")) : rt::Value();
    return color.isNumber() && !std::isnan(color.toNumber()) ? static_cast<std::uint32_t>(color.toNumber()) : 0;
}

} // namespace

ChatInput::ChatInput()
    : m_states(*this, {.focusOnlyWhileWaiting = true, .closeOnlyWhileTyping = false},
               {.field = [this](bool make) { return field(make); },
                .stateChanged = [this](const QString& old) { stateChanged(old); }}),
      m_chatInputController(rt::make<ChatInputController>()),
      m_topLine(rt::make<tk::Line>()),
      m_row(rt::make<tk::HGroup>()),
      m_inputModeGlyph(glyph(22)),
      m_textArea(rt::make<tk::Group>()),
      m_frame(rt::make<tk::Rect>()),
      m_textinputMarker(rt::make<tk::Group>()),
      m_arrowArea(rt::make<tk::Group>()),
      m_arrowGlyph(glyph(16)),
      m_sendBtn(rt::make<template_::flat::HighlightButton>()),
      m_mediaContainer(rt::make<tk::Group>())
{
    m_states.installStates();
    setPercentWidth(100);
    m_inputModeBtn = iconButton(m_inputModeGlyph);
    m_inputModeBtn->setId(QStringLiteral("inputModeBtn"));
    const auto plus = glyph(22);
    plus->setText(QString(QChar(PLUS_GLYPH)));
    m_showBtn = iconButton(plus);
    m_showBtn->setId(QStringLiteral("showBtn"));
    m_textinputMarker->setId(QStringLiteral("textinputMarker"));
    m_arrowArea->setId(QStringLiteral("arrowArea"));
    m_sendBtn->setId(QStringLiteral("sendBtn"));
    m_mediaContainer->setId(QStringLiteral("mediaContainer"));
    m_topLine->setId(QStringLiteral("topLine"));

    m_chatInputController->addEventListener(ChatInputController::SEND, rt::Listener(this, &ChatInput::passOn));
    m_textinputMarker->addEventListener(tk::MouseEvent::CLICK,
                                        rt::Listener::function([this](const rt::EventPtr&) { markerTap(); }));
    m_inputModeBtn->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener::function([this](const rt::EventPtr&) { inputModeTap(); }));
    m_showBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { showTap(); }));
    m_arrowArea->addEventListener(tk::MouseEvent::CLICK,
                                  rt::Listener::function([this](const rt::EventPtr&) { arrowTap(); }));
    m_sendBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { sendTap(); }));
    m_topLineColor = viewLineColor();
    showState();
}

ChatInput::~ChatInput() = default;

void ChatInput::setInputHeight(double height)
{
    if (assign(m_inputHeight, height, QStringLiteral("inputHeight")))
        m_row->setHeight(m_inputHeight);
}

QString ChatInput::inputModeIcon() const
{
    const bool keyboard = state().startsWith(SOUND_RECORDING) || state().startsWith(MEDIA_INPUT_STATE);
    return QString(QChar(keyboard ? KEYBOARD_GLYPH : VOICE_GLYPH));
}

QString ChatInput::arrowIcon() const
{
    if (state() == NORMAL || state() == MESSAGE_INPUT)
        return {};
    if (state() == SOUND_RECORDING || state() == MEDIA_INPUT_STATE)
        return QString(QChar(DOWN_GLYPH));
    return QString(QChar(UP_GLYPH));
}

void ChatInput::createChildren()
{
    tk::Group::createChildren();
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(QStringLiteral("justify"));
    setLayout(column);

    m_topLine->setStroke(rt::make<tk::SolidColorStroke>(m_topLineColor, 1));
    m_topLine->setPercentWidth(100);
    m_topLine->setXTo(100);

    m_row->setHeight(m_inputHeight);
    m_row->setGap(4);
    m_row->setPaddings(6, 0, 6, 0);
    m_row->setVerticalAlign(QStringLiteral("middle"));

    m_textArea->setPercentWidth(100);
    m_textArea->setHeight(36);
    m_frame->setPercentWidth(100);
    m_frame->setPercentHeight(100);
    m_frame->setRadiusX(4);
    m_frame->setRadiusY(4);
    m_frame->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    m_frame->setStroke(rt::make<tk::SolidColorStroke>(0xCCCCCC, 1));
    m_textArea->addElement(m_frame);
    m_textinputMarker->setPercentWidth(100);
    m_textinputMarker->setPercentHeight(100);
    m_textinputMarker->addElement(hitArea());

    m_arrowArea->setWidth(24);
    m_arrowArea->setHeight(36);
    m_arrowArea->addElement(hitArea());
    m_arrowGlyph->setHorizontalCenter(0);
    m_arrowGlyph->setVerticalCenter(0);
    m_arrowArea->addElement(m_arrowGlyph);

    m_sendBtn->setLabel(QStringLiteral("发送"));
    m_sendBtn->setPercentWidth(NAN);
    m_sendBtn->setWidth(56);
    m_sendBtn->setHeight(36);

    m_row->addElement(m_inputModeBtn);
    m_row->addElement(m_textArea);
    m_row->addElement(m_showBtn);
    m_row->addElement(m_arrowArea);
    m_row->addElement(m_sendBtn);

    m_mediaContainer->setPercentWidth(100);

    addElement(m_topLine);
    addElement(m_row);
    addElement(m_mediaContainer);
    showState();
}

void ChatInput::stageChanged(tk::StageRoot* oldStage)
{
    tk::Group::stageChanged(oldStage);
    m_states.listenToStage(true);
}

tk::TextInput* ChatInput::field(bool make)
{
    if (make)
        ensureField();
    return m_messageInput.get();
}

void ChatInput::ensureField()
{
    if (m_messageInput)
        return;
    m_messageInput = rt::make<tk::TextInput>();
    m_messageInput->setId(QStringLiteral("messageInput"));
    m_messageInput->setPercentWidth(100);
    m_messageInput->setPercentHeight(100);
    m_messageInput->addEventListener(tk::FocusEvent::FOCUS_IN, rt::Listener::bound(this, [this](const rt::EventPtr&) {
                                         m_states.setState(MESSAGE_INPUT);
                                     }));
    m_messageInput->addEventListener(tk::TextInput::ENTER,
                                     rt::Listener::function([this](const rt::EventPtr&) { sendTap(); }));
}

void ChatInput::hideUploadList()
{
    m_states.hideUploadList();
}

void ChatInput::markerTap()
{
    m_states.markerTap();
}

void ChatInput::inputModeTap()
{
    m_states.inputModeTap();
}

void ChatInput::showTap()
{
    m_states.showTap();
}

void ChatInput::arrowTap()
{
    m_states.arrowTap();
}

void ChatInput::sendTap()
{
    if (!m_messageInput)
        return;
    const QString text = m_messageInput->text();
    m_chatInputController->sendTextMessage(text);
    m_messageInput->setText(QString());
}

void ChatInput::stateChanged(const QString& old)
{
    const QString& state = m_states.state();
    if (old == SOUND_RECORDING && m_voiceControl)
        m_voiceControl->discard();
    if (state == MESSAGE_INPUT)
        ensureField();
    if (state == SOUND_RECORDING && !m_voiceControl) {
        m_voiceControl = rt::make<SoundRecordingView>();
        m_voiceControl->setId(QStringLiteral("voiceControl"));
        m_voiceControl->setPercentWidth(100);
        m_voiceControl->setPercentHeight(100);
        for (const QString& type : {SoundRecordingView::START_RECODING, SoundRecordingView::END_RECODING})
            m_voiceControl->addEventListener(type, rt::Listener(this, &ChatInput::passOn));
        m_voiceControl->addEventListener(SoundRecordingView::RECORD_COMPLETE,
                                         rt::Listener(this, &ChatInput::recordComplete));
    }
    if (state == MEDIA_INPUT_STATE && !m_tileList) {
        m_tileList = rt::make<MediaTileList>();
        m_tileList->setId(QStringLiteral("tileList"));
        m_tileList->setPercentWidth(100);
        m_tileList->setPercentHeight(100);
        m_tileList->setMediaTypes(MediaTileList::chatEntries());
        m_tileList->addEventListener(MediaTileList::CALL, rt::Listener(this, &ChatInput::passOn));
        m_tileList->addEventListener(MediaTileList::MEDIA_PUBLISHED, rt::Listener(this, &ChatInput::mediaPublished));
    }
    setCurrentState(state, false);
    showState();
}

void ChatInput::showState()
{
    m_inputModeGlyph->setText(inputModeIcon());
    m_arrowGlyph->setText(arrowIcon());
    if (numElements() == 0)
        return;
    const bool typing = state() == MESSAGE_INPUT;
    const bool framed = typing || state() == NORMAL;
    m_frame->setVisible(framed);
    const tk::IVisualElementPtr shown = typing              ? tk::IVisualElementPtr(m_messageInput)
                                        : state() == NORMAL ? tk::IVisualElementPtr(m_textinputMarker)
                                                            : nullptr;
    for (const tk::IVisualElementPtr& part :
         {tk::IVisualElementPtr(m_messageInput), tk::IVisualElementPtr(m_textinputMarker)})
        if (part && part != shown && m_textArea->getElementIndex(part) >= 0)
            m_textArea->removeElement(part);
    if (shown && m_textArea->getElementIndex(shown) < 0)
        m_textArea->addElement(shown);

    const tk::IVisualElementPtr pane = state() == SOUND_RECORDING     ? tk::IVisualElementPtr(m_voiceControl)
                                       : state() == MEDIA_INPUT_STATE ? tk::IVisualElementPtr(m_tileList)
                                                                      : nullptr;
    for (const tk::IVisualElementPtr& part : {tk::IVisualElementPtr(m_voiceControl), tk::IVisualElementPtr(m_tileList)})
        if (part && part != pane && m_mediaContainer->getElementIndex(part) >= 0)
            m_mediaContainer->removeElement(part);
    if (pane && m_mediaContainer->getElementIndex(pane) < 0)
        m_mediaContainer->addElement(pane);
    m_mediaContainer->setHeight(pane ? PANE_HEIGHT : 0);
    m_mediaContainer->setVisible(pane != nullptr);
}

void ChatInput::passOn(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void ChatInput::recordComplete(const rt::EventPtr& event)
{
    dispatchEvent(event);
    const auto action = std::static_pointer_cast<ActionEvent>(event);
    m_chatInputController->sendVoice(action->data(), action->context());
}

void ChatInput::mediaPublished(const rt::EventPtr& event)
{
    hideUploadList();
    m_chatInputController->sendMedia(std::static_pointer_cast<ActionEvent>(event)->data());
}

} // namespace os::ui::collaboration::chat::view
