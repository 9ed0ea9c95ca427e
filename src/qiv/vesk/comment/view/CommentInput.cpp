#include "qiv/vesk/comment/view/CommentInput.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "qiv/vesk/comment/view/SoundRecordingView.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/controls/Button.h"
#include "tk/controls/TextInput.h"
#include "tk/display/StageRoot.h"
#include "tk/events/FocusEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

#include <cmath>
#include <utility>

namespace qiv::vesk::comment::view {

using os::kernel::event::ActionEvent;
using os::ui::control::LinkButton;

RT_DEFINE_CLASS(CommentInput, "qiv.vesk.comment.view::CommentInput", b)
{
    b.base<CommentUploadBar>().property("state", &CommentInput::state);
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

std::shared_ptr<LinkButton> iconButton(const std::shared_ptr<tk::Label>& icon)
{
    auto button = rt::make<LinkButton>();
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

// A disabled button still hears the pointer: while a batch uploads the
// record button takes no press at all, so no recording starts to be lost.
void takesPresses(SoundRecordingView& recorder, bool takes)
{
    recorder.recordBtn()->setEnabled(takes);
    recorder.recordBtn()->setMouseEnabled(takes);
    recorder.recordBtn()->setMouseChildren(takes);
}

} // namespace

CommentInput::CommentInput()
    : m_states(*this, {.focusOnlyWhileWaiting = false, .closeOnlyWhileTyping = true},
               {.field = [this](bool) { return m_messageInput.get(); },
                .stateChanged = [this](const QString& old) { stateChanged(old); }}),
      m_row(rt::make<tk::HGroup>()),
      m_inputModeGlyph(glyph(22)),
      m_textArea(rt::make<tk::Group>()),
      m_frame(rt::make<tk::Rect>()),
      m_messageInput(rt::make<tk::TextInput>()),
      m_textinputMarker(rt::make<tk::Group>()),
      m_arrowArea(rt::make<tk::Group>()),
      m_arrowGlyph(glyph(16)),
      m_sendBtn(rt::make<tk::Button>()),
      m_mediaContainer(rt::make<tk::Group>())
{
    m_states.installStates();
    m_inputModeBtn = iconButton(m_inputModeGlyph);
    m_inputModeBtn->setId(QStringLiteral("inputModeBtn"));
    const auto plus = glyph(22);
    plus->setText(QString(QChar(PLUS_GLYPH)));
    m_showBtn = iconButton(plus);
    m_showBtn->setId(QStringLiteral("showBtn"));
    m_messageInput->setId(QStringLiteral("messageInput"));
    m_textinputMarker->setId(QStringLiteral("textinputMarker"));
    m_arrowArea->setId(QStringLiteral("arrowArea"));
    m_sendBtn->setId(QStringLiteral("sendBtn"));
    m_sendBtn->setLabel(QStringLiteral("发送"));
    m_mediaContainer->setId(QStringLiteral("mediaContainer"));

    m_messageInput->addEventListener(tk::FocusEvent::FOCUS_IN, rt::Listener::function([this](const rt::EventPtr&) {
                                         m_states.setState(MESSAGE_INPUT);
                                     }));
    m_textinputMarker->addEventListener(tk::MouseEvent::CLICK,
                                        rt::Listener::function([this](const rt::EventPtr&) { markerTap(); }));
    m_inputModeBtn->addEventListener(tk::MouseEvent::CLICK,
                                     rt::Listener::function([this](const rt::EventPtr&) { inputModeTap(); }));
    m_showBtn->addEventListener(tk::MouseEvent::CLICK,
                                rt::Listener::function([this](const rt::EventPtr&) { showTap(); }));
    m_arrowArea->addEventListener(tk::MouseEvent::CLICK,
                                  rt::Listener::function([this](const rt::EventPtr&) { arrowTap(); }));
    m_sendBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) { send(); }));
    showState();
}

CommentInput::~CommentInput() = default;

QString CommentInput::text() const
{
    return m_messageInput->text();
}

void CommentInput::setText(const QString& text)
{
    m_messageInput->setText(text);
}

void CommentInput::uploadingChanged()
{
    m_sendBtn->setEnabled(!uploading());
    if (m_voiceControl)
        takesPresses(*m_voiceControl, !uploading());
}

void CommentInput::pathChanged()
{
    CommentUploadBar::pathChanged();
    if (m_voiceControl)
        m_voiceControl->setPath(path());
}

void CommentInput::inputHeightChanged()
{
    m_row->setHeight(inputHeight());
}

QString CommentInput::inputModeIcon() const
{
    if (state() == MESSAGE_INPUT_PREPARE)
        return {};
    const bool keyboard = state().startsWith(SOUND_RECORDING) || state().startsWith(MEDIA_INPUT_STATE);
    return QString(QChar(keyboard ? KEYBOARD_GLYPH : VOICE_GLYPH));
}

QString CommentInput::arrowIcon() const
{
    if (state() == SOUND_RECORDING || state() == MEDIA_INPUT_STATE)
        return QString(QChar(DOWN_GLYPH));
    if (state().endsWith(MIN_STATE))
        return QString(QChar(UP_GLYPH));
    return {};
}

void CommentInput::createChildren()
{
    CommentUploadBar::createChildren();
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(QStringLiteral("justify"));
    setLayout(column);

    topLine()->setStroke(rt::make<tk::SolidColorStroke>(topLineColor(), 1));
    topLine()->setPercentWidth(100);
    topLine()->setXTo(100);

    m_row->setHeight(inputHeight());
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
    m_messageInput->setPercentWidth(100);
    m_messageInput->setPercentHeight(100);
    m_textinputMarker->setPercentWidth(100);
    m_textinputMarker->setPercentHeight(100);
    m_textinputMarker->addElement(hitArea());
    m_textArea->addElement(m_frame);
    m_textArea->addElement(m_messageInput);

    m_arrowArea->setWidth(24);
    m_arrowArea->setHeight(36);
    m_arrowArea->addElement(hitArea());
    m_arrowGlyph->setHorizontalCenter(0);
    m_arrowGlyph->setVerticalCenter(0);
    m_arrowArea->addElement(m_arrowGlyph);

    m_sendBtn->setWidth(56);
    m_sendBtn->setHeight(36);

    m_row->addElement(m_inputModeBtn);
    m_row->addElement(m_textArea);
    m_row->addElement(m_showBtn);
    m_row->addElement(m_arrowArea);
    m_row->addElement(m_sendBtn);

    m_mediaContainer->setPercentWidth(100);

    addElement(topLine());
    addElement(m_row);
    addElement(m_mediaContainer);
    showState();
}

void CommentInput::stageChanged(tk::StageRoot* oldStage)
{
    CommentUploadBar::stageChanged(oldStage);
    m_states.listenToStage(true);
}

void CommentInput::hideUploadList()
{
    m_states.hideUploadList();
}

void CommentInput::markerTap()
{
    m_states.markerTap();
}

void CommentInput::inputModeTap()
{
    m_states.inputModeTap();
}

void CommentInput::showTap()
{
    m_states.showTap();
}

void CommentInput::arrowTap()
{
    m_states.arrowTap();
}

void CommentInput::stateChanged(const QString& old)
{
    const QString& state = m_states.state();
    if (old == SOUND_RECORDING && m_voiceControl)
        m_voiceControl->discard();
    if (state == SOUND_RECORDING && !m_voiceControl) {
        m_voiceControl = rt::make<SoundRecordingView>();
        m_voiceControl->setId(QStringLiteral("voiceControl"));
        m_voiceControl->setPath(path());
        takesPresses(*m_voiceControl, !uploading());
        for (const QString& type : {SoundRecordingView::START_RECODING, SoundRecordingView::END_RECODING})
            m_voiceControl->addEventListener(type, rt::Listener(this, &CommentInput::passOn));
        m_voiceControl->addEventListener(SoundRecordingView::RECORD_COMPLETE,
                                         rt::Listener(this, &CommentInput::recordComplete));
    }
    if (state == MEDIA_INPUT_STATE) {
        ensureTileList();
        tileList()->setPercentHeight(100);
    }
    setCurrentState(state, false);
    showState();
}

void CommentInput::showState()
{
    m_inputModeGlyph->setText(inputModeIcon());
    m_arrowGlyph->setText(arrowIcon());
    if (numElements() == 0)
        return;
    m_frame->setVisible(state() == NORMAL || state() == MESSAGE_INPUT);
    const bool marked = state() == NORMAL;
    if (marked && m_textArea->getElementIndex(m_textinputMarker) < 0)
        m_textArea->addElement(m_textinputMarker);
    else if (!marked && m_textArea->getElementIndex(m_textinputMarker) >= 0)
        m_textArea->removeElement(m_textinputMarker);

    const tk::IVisualElementPtr pane = state() == SOUND_RECORDING     ? tk::IVisualElementPtr(m_voiceControl)
                                       : state() == MEDIA_INPUT_STATE ? tk::IVisualElementPtr(tileList())
                                                                      : nullptr;
    for (const tk::IVisualElementPtr& part : {tk::IVisualElementPtr(m_voiceControl), tk::IVisualElementPtr(tileList())})
        if (part && part != pane && m_mediaContainer->getElementIndex(part) >= 0)
            m_mediaContainer->removeElement(part);
    if (pane && m_mediaContainer->getElementIndex(pane) < 0)
        m_mediaContainer->addElement(pane);
    m_mediaContainer->setHeight(pane ? PANE_HEIGHT : 0);
    m_mediaContainer->setVisible(pane != nullptr);
}

void CommentInput::passOn(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void CommentInput::recordComplete(const rt::EventPtr& event)
{
    const auto action = std::static_pointer_cast<ActionEvent>(event);
    // One batch at a time: a clip finished while one uploads is not sent.
    if (uploading() || !action->data().as<rt::File>())
        return;
    const rt::Value label =
        action->context().isObject() ? action->context().get(QStringLiteral("duringlabel")) : rt::Value();
    setText(VOICE_TEXT + (label.isNullish() ? QString() : label.toString()));
    startBatch({action->data()});
}

} // namespace qiv::vesk::comment::view
