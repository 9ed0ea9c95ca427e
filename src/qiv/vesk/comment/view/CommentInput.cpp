/*
 * Joins the shared state machine m_states to the widgets of m_parts and to the upload batches of
 * CommentUploadBar. Taps and focus go to m_states, which calls back stateChanged(); that creates
 * the pane content the new state needs, sets the view state and has showState() bring glyphs,
 * frame, marker and pane in line. A finished recording takes another path: recordComplete() writes
 * the text and starts a batch. The recorder is made late, so code that touches it checks for null
 * first.
 */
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
#include "tk/primitives/Line.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

#include <utility>

namespace qiv::vesk::comment::view {

using os::kernel::event::ActionEvent;
using os::ui::control::LinkButton;

RT_DEFINE_CLASS(CommentInput, "qiv.vesk.comment.view::CommentInput", b)
{
    b.base<CommentUploadBar>().property("state", &CommentInput::state);
}

namespace {

// A disabled button still hears the pointer: while a batch uploads the
// record button takes no press at all, so no recording starts to be lost.
void takesPresses(SoundRecordingView& recorder, bool takes)
{
    recorder.recordBtn()->setEnabled(takes);
    recorder.recordBtn()->setMouseEnabled(takes);
    recorder.recordBtn()->setMouseChildren(takes);
}

} // namespace

// m_states is declared, and so built, before m_messageInput; the field callback therefore reads
// the member when it is called instead of keeping a pointer taken here.
CommentInput::CommentInput()
    : m_states(*this, {.focusOnlyWhileWaiting = false, .closeOnlyWhileTyping = true},
               {.field = [this](bool) { return m_messageInput.get(); },
                .stateChanged = [this](const QString& old) { stateChanged(old); }}),
      m_messageInput(rt::make<tk::TextInput>()),
      m_sendBtn(rt::make<tk::Button>())
{
    m_states.installStates();
    m_messageInput->setId(QStringLiteral("messageInput"));
    m_sendBtn->setId(QStringLiteral("sendBtn"));
    m_sendBtn->setLabel(QStringLiteral("发送"));

    // However the field gets the focus, by a tap, the delayed focus or the keyboard, the bar
    // enters the typing state here.
    m_messageInput->addEventListener(tk::FocusEvent::FOCUS_IN, rt::Listener::function([this](const rt::EventPtr&) {
                                         m_states.setState(MESSAGE_INPUT);
                                     }));
    m_parts.textinputMarker->addEventListener(tk::MouseEvent::CLICK,
                                              rt::Listener::function([this](const rt::EventPtr&) { markerTap(); }));
    m_parts.inputModeBtn->addEventListener(tk::MouseEvent::CLICK,
                                           rt::Listener::function([this](const rt::EventPtr&) { inputModeTap(); }));
    m_parts.showBtn->addEventListener(tk::MouseEvent::CLICK,
                                      rt::Listener::function([this](const rt::EventPtr&) { showTap(); }));
    m_parts.arrowArea->addEventListener(tk::MouseEvent::CLICK,
                                        rt::Listener::function([this](const rt::EventPtr&) { arrowTap(); }));
    m_sendBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener::function([this](const rt::EventPtr&) { send(); }));
    // No children exist yet, so this call sets the two glyphs and returns; createChildren() calls
    // it again for the rest.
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
    // A recorder that does not exist yet is skipped; stateChanged() gives it the current upload
    // state when it makes one.
    if (m_voiceControl)
        takesPresses(*m_voiceControl, !uploading());
}

void CommentInput::pathChanged()
{
    CommentUploadBar::pathChanged();
    // Likewise, a recorder made later takes the path at its creation.
    if (m_voiceControl)
        m_voiceControl->setPath(path());
}

void CommentInput::inputHeightChanged()
{
    m_parts.row->setHeight(inputHeight());
}

QString CommentInput::inputModeIcon() const
{
    if (state() == MESSAGE_INPUT_PREPARE)
        return {};
    // The prefix test takes in the folded forms too: "soundRecording" and
    // "soundRecording_minState" both show the keyboard glyph.
    const bool keyboard = state().startsWith(SOUND_RECORDING) || state().startsWith(MEDIA_INPUT_STATE);
    return QString(QChar(keyboard ? KEYBOARD_GLYPH : VOICE_GLYPH));
}

QString CommentInput::arrowIcon() const
{
    // Compared in full, unlike the prefix test in inputModeIcon(): an open pane points down, a
    // folded one falls through to the suffix test and points up, and states without a pane get no
    // arrow.
    if (state() == SOUND_RECORDING || state() == MEDIA_INPUT_STATE)
        return QString(QChar(DOWN_GLYPH));
    if (state().endsWith(MIN_STATE))
        return QString(QChar(UP_GLYPH));
    return {};
}

void CommentInput::createChildren()
{
    CommentUploadBar::createChildren();
    m_sendBtn->setWidth(56);
    m_sendBtn->setHeight(36);
    m_parts.layOut(*this, topLine(), topLineColor(), inputHeight(), m_sendBtn);
    m_messageInput->setPercentWidth(100);
    m_messageInput->setPercentHeight(100);
    // Needs the row that layOut() has just built; the showState() below then decides on the
    // marker.
    m_parts.textArea->addElement(m_messageInput);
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
    // The full comparison means that folding the pane also counts as leaving, so a recording under
    // way is discarded then too.
    if (old == SOUND_RECORDING && m_voiceControl)
        m_voiceControl->discard();
    // Made once and kept: opening the pane again finds the same recorder, and its listeners are
    // not added twice.
    if (state == SOUND_RECORDING && !m_voiceControl) {
        m_voiceControl = rt::make<SoundRecordingView>();
        m_voiceControl->setId(QStringLiteral("voiceControl"));
        m_voiceControl->setPath(path());
        // The pane can be opened while a batch uploads, and uploadingChanged() had no recorder to
        // switch off when that batch began.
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
    // Comes after the recorder or grid has been made, because showState() below picks the pane
    // from those pointers.
    setCurrentState(state, false);
    showState();
}

void CommentInput::showState()
{
    m_parts.inputModeGlyph->setText(inputModeIcon());
    m_parts.arrowGlyph->setText(arrowIcon());
    if (numElements() == 0)
        return;
    m_parts.frame->setVisible(state() == NORMAL || state() == MESSAGE_INPUT);
    const bool marked = state() == NORMAL;
    // The index checks make repeated calls harmless: the marker is added only when absent and
    // removed only when present. Going from "normal" to "messageInput" removes it once, and a
    // second call in "messageInput" changes nothing.
    if (marked && m_parts.textArea->getElementIndex(m_parts.textinputMarker) < 0)
        m_parts.textArea->addElement(m_parts.textinputMarker);
    else if (!marked && m_parts.textArea->getElementIndex(m_parts.textinputMarker) >= 0)
        m_parts.textArea->removeElement(m_parts.textinputMarker);

    // Folded and text states give null here, so no pane is chosen for them.
    const tk::IVisualElementPtr pane = state() == SOUND_RECORDING     ? tk::IVisualElementPtr(m_voiceControl)
                                       : state() == MEDIA_INPUT_STATE ? tk::IVisualElementPtr(tileList())
                                                                      : nullptr;
    // Both candidates are passed along with the chosen pane; either may still be null if its state
    // was never entered.
    m_parts.showPane(pane, {m_voiceControl, tileList()});
}

void CommentInput::passOn(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void CommentInput::recordComplete(const rt::EventPtr& event)
{
    // The cast is unchecked, so this handler may be attached only to events that are ActionEvents,
    // as it is for RECORD_COMPLETE.
    const auto action = std::static_pointer_cast<ActionEvent>(event);
    // One batch at a time: a clip finished while one uploads is not sent.
    if (uploading() || !action->data().as<rt::File>())
        return;
    // A missing context or label leaves the text at the bare prefix; a label of "5s" gives "语音
    // 5s".
    const rt::Value label =
        action->context().isObject() ? action->context().get(QStringLiteral("duringlabel")) : rt::Value();
    // Replaces whatever was typed in the field, and does so before the batch starts, so the clip's
    // text is already in place by then.
    setText(VOICE_TEXT + (label.isNullish() ? QString() : label.toString()));
    startBatch({action->data()});
}

} // namespace qiv::vesk::comment::view
