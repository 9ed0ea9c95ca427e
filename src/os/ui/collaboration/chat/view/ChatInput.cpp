/*
 * Runs the chat's input bar, which switches between a placeholder, a text field, a voice recorder
 * and a list of media tiles. Taps are forwarded to m_states, which decides the next state and
 * calls back stateChanged(); that creates whatever the state needs and lets showState() put it on
 * display. Finished text, recordings and media go to m_chatInputController, and its SEND event is
 * dispatched again from this component. The text field, the recorder and the tile list are built
 * on first use, so their pointers can be null.
 */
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
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

#include <cmath>
#include <utility>

namespace os::ui::collaboration::chat::view {

using kernel::event::ActionEvent;

// `state` is registered without a setter: it can be read from outside, but it changes through the
// taps, the focus and hideUploadList().
RT_DEFINE_CLASS(ChatInput, "os.ui.collaboration.chat.view::ChatInput", b)
{
    b.base<tk::Group>()
        .property("inputHeight", &ChatInput::inputHeight, &ChatInput::setInputHeight)
        .property("state", &ChatInput::state)
        .method("hideUploadList", &ChatInput::hideUploadList);
}

namespace {

// Gives 0 when there is no ".view" style, or when its lineColor is missing or not a number. NaN is
// excluded explicitly because converting it to an integer is undefined in C++.
std::uint32_t viewLineColor()
{
    const tk::CSSStyleDeclaration* view = tk::StyleManager::getInstance().getStyleDeclaration(QStringLiteral(".view"));
    const rt::Value color = view ? view->getStyle(QStringLiteral("lineColor")) : rt::Value();
    return color.isNumber() && !std::isnan(color.toNumber()) ? static_cast<std::uint32_t>(color.toNumber()) : 0;
}

} // namespace

// The state machine reaches back through two callbacks: one fetches the text field, creating it on
// request, and the other reports a change together with the state that was left.
ChatInput::ChatInput()
    : m_states(*this, {.focusOnlyWhileWaiting = true, .closeOnlyWhileTyping = false},
               {.field = [this](bool make) { return field(make); },
                .stateChanged = [this](const QString& old) { stateChanged(old); }}),
      m_chatInputController(rt::make<ChatInputController>()),
      m_topLine(rt::make<tk::Line>()),
      m_sendBtn(rt::make<template_::flat::HighlightButton>())
{
    m_states.installStates();
    setPercentWidth(100);
    m_sendBtn->setId(QStringLiteral("sendBtn"));
    m_topLine->setId(QStringLiteral("topLine"));

    m_chatInputController->addEventListener(ChatInputController::SEND, rt::Listener(this, &ChatInput::passOn));
    m_parts.textinputMarker->addEventListener(tk::MouseEvent::CLICK,
                                              rt::Listener::function([this](const rt::EventPtr&) { markerTap(); }));
    m_parts.inputModeBtn->addEventListener(tk::MouseEvent::CLICK,
                                           rt::Listener::function([this](const rt::EventPtr&) { inputModeTap(); }));
    m_parts.showBtn->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener::function([this](const rt::EventPtr&) { showTap(); }));
    m_parts.arrowArea->addEventListener(tk::MouseEvent::CLICK,
                                        rt::Listener::function([this](const rt::EventPtr&) { arrowTap(); }));
    m_sendBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { sendTap(); }));
    m_topLineColor = viewLineColor();
    // Nothing has been laid out yet, so this sets just the two glyphs; createChildren() calls it
    // again to place the parts.
    showState();
}

ChatInput::~ChatInput() = default;

void ChatInput::setInputHeight(double height)
{
    if (assign(m_inputHeight, height, QStringLiteral("inputHeight")))
        m_parts.row->setHeight(m_inputHeight);
}

// The prefix test also covers states whose names merely begin with the recording or media state,
// so the keyboard glyph stays for those variants. In other states the voice glyph is offered.
QString ChatInput::inputModeIcon() const
{
    const bool keyboard = state().startsWith(SOUND_RECORDING) || state().startsWith(MEDIA_INPUT_STATE);
    return QString(QChar(keyboard ? KEYBOARD_GLYPH : VOICE_GLYPH));
}

// Here the comparison is exact: the recording and media states themselves show the down arrow, and
// their longer-named variants fall through to the up arrow. The placeholder and typing states have
// no arrow.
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
    m_sendBtn->setLabel(QStringLiteral("发送"));
    // NaN clears the relative width, so that the fixed width of 56 applies.
    m_sendBtn->setPercentWidth(NAN);
    m_sendBtn->setWidth(56);
    m_sendBtn->setHeight(36);
    m_parts.layOut(*this, m_topLine, m_topLineColor, m_inputHeight, m_sendBtn);
    showState();
}

void ChatInput::stageChanged(tk::StageRoot* oldStage)
{
    tk::Group::stageChanged(oldStage);
    m_states.listenToStage(true);
}

// With `make` false the result is null as long as the field has not been created, so a caller can
// ask for it without causing it to exist.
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
    // However the field gets its focus, the bar follows into the typing state, not just after a
    // tap on the placeholder.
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

// Serves both the send button and the Enter key. Before the field exists there is nothing to send.
// The text is copied first, and the field is cleared right after the hand-over without waiting for
// a result.
void ChatInput::sendTap()
{
    if (!m_messageInput)
        return;
    const QString text = m_messageInput->text();
    m_chatInputController->sendTextMessage(text);
    m_messageInput->setText(QString());
}

// m_states already holds the new state when this runs; `old` is the one left. Missing parts must
// be created before showState(), which would otherwise find a null pointer and show nothing in
// their place.
void ChatInput::stateChanged(const QString& old)
{
    const QString& state = m_states.state();
    // Leaving the recording state for any other, including its longer-named variants, discards
    // what the recorder holds.
    if (old == SOUND_RECORDING && m_voiceControl)
        m_voiceControl->discard();
    if (state == MESSAGE_INPUT)
        ensureField();
    if (state == SOUND_RECORDING && !m_voiceControl) {
        m_voiceControl = rt::make<SoundRecordingView>();
        m_voiceControl->setId(QStringLiteral("voiceControl"));
        m_voiceControl->setPercentWidth(100);
        m_voiceControl->setPercentHeight(100);
        // Start and end of a recording are merely passed outward; completion has its own handler
        // below because it also sends the clip.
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
    m_parts.inputModeGlyph->setText(inputModeIcon());
    m_parts.arrowGlyph->setText(arrowIcon());
    // Without children the bar has not been laid out, so only the glyphs above can be updated.
    if (numElements() == 0)
        return;
    const bool typing = state() == MESSAGE_INPUT;
    const bool framed = typing || state() == NORMAL;
    m_parts.frame->setVisible(framed);
    // Outside the typing and placeholder states this is null, and the loop below then takes both
    // candidates out of the text area.
    const tk::IVisualElementPtr shown = typing              ? tk::IVisualElementPtr(m_messageInput)
                                        : state() == NORMAL ? tk::IVisualElementPtr(m_parts.textinputMarker)
                                                            : nullptr;
    // The first test skips a field that was never created. A part that is already showing is left
    // in place instead of being removed and added again.
    for (const tk::IVisualElementPtr& part :
         {tk::IVisualElementPtr(m_messageInput), tk::IVisualElementPtr(m_parts.textinputMarker)})
        if (part && part != shown && m_parts.textArea->getElementIndex(part) >= 0)
            m_parts.textArea->removeElement(part);
    if (shown && m_parts.textArea->getElementIndex(shown) < 0)
        m_parts.textArea->addElement(shown);

    const tk::IVisualElementPtr pane = state() == SOUND_RECORDING     ? tk::IVisualElementPtr(m_voiceControl)
                                       : state() == MEDIA_INPUT_STATE ? tk::IVisualElementPtr(m_tileList)
                                                                      : nullptr;
    // Gets the pane to show, or null for none, along with both candidates, either of which may
    // still be null.
    m_parts.showPane(pane, {m_voiceControl, m_tileList});
}

void ChatInput::passOn(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

// Listeners outside hear of the recording first; then its data and context are handed on for
// sending.
void ChatInput::recordComplete(const rt::EventPtr& event)
{
    dispatchEvent(event);
    const auto action = std::static_pointer_cast<ActionEvent>(event);
    m_chatInputController->sendVoice(action->data(), action->context());
}

// The tile list is closed before the media are sent. Unlike a finished recording, this event is
// not passed outward.
void ChatInput::mediaPublished(const rt::EventPtr& event)
{
    hideUploadList();
    m_chatInputController->sendMedia(std::static_pointer_cast<ActionEvent>(event)->data());
}

} // namespace os::ui::collaboration::chat::view
