/*
 * Turns a held press into a voice clip copied to storage. press() puts the completion listener on
 * and starts the microphone and the timer; release(), reached from the button or from the stage,
 * stops the microphone, and microphoneComplete() runs inside that stop, judges the length and
 * starts the read and the copy. Three flags tie these together: m_recording marks the hold and
 * lets it end only once, m_discarding makes the completion handler delete the clip, and
 * m_completed tells release() that a completion has already been dealt with.
 */
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/TimerField.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/display/StageRoot.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::chat::view {

using file::controller::FileManager;
using kernel::event::ActionEvent;
using media::MediaManager;

RT_DEFINE_CLASS(SoundRecordingView, "os.ui.collaboration.chat.view::SoundRecordingView", b)
{
    // `recording` is registered with a getter only: it changes through press(), release() and
    // discard().
    b.base<tk::Group>()
        .property("path", &SoundRecordingView::path, &SoundRecordingView::setPath)
        .property("backgroundColor", &SoundRecordingView::backgroundColor, &SoundRecordingView::setBackgroundColor)
        .property("backgroundAlpha", &SoundRecordingView::backgroundAlpha, &SoundRecordingView::setBackgroundAlpha)
        .property("labelVisible", &SoundRecordingView::labelVisible, &SoundRecordingView::setLabelVisible)
        .property("recording", &SoundRecordingView::recording)
        .method("discard", &SoundRecordingView::discard);
}

namespace {
constexpr char16_t MICROPHONE_GLYPH = 0xF130;
constexpr double BUTTON_SIZE = 96;
} // namespace

SoundRecordingView::SoundRecordingView()
    : m_timerField(rt::make<control::TimerField>()),
      m_background(rt::make<tk::Rect>()),
      m_stateLabel(rt::make<tk::Label>()),
      m_recordBtn(rt::make<control::LinkButton>()),
      m_recordIcon(rt::make<tk::Label>())
{
    // The states carry nothing but their names; what differs on screen between them is applied in
    // stateChanged().
    setStates({rt::make<tk::State>(VOICE_READY), rt::make<tk::State>(VOICE_END)});
    setCurrentState(VOICE_READY, false);
    m_timerField->setId(QStringLiteral("timerField"));
    m_timerField->setText(QStringLiteral("00:00:00"));
    m_stateLabel->setText(READY_TEXT);
    m_recordBtn->setId(QStringLiteral("recordBtn"));
    m_recordBtn->addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &SoundRecordingView::buttonDown));
    m_recordBtn->addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &SoundRecordingView::buttonUp));
}

SoundRecordingView::~SoundRecordingView()
{
    if (!m_recording)
        return;
    // Gone mid-recording: the microphone stops and its clip goes too.
    const auto media = manager();
    if (!media)
        return;
    // The member handler is swapped for a function that captures nothing, because the completion
    // arrives while this object is already being destroyed.
    media->removeEventListener(MediaManager::MICROPHONE_COMPLETE,
                               rt::Listener(this, &SoundRecordingView::microphoneComplete));
    const rt::Listener drop = rt::Listener::function([](const rt::EventPtr& event) {
        const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
        if (const rt::FilePtr clip = action ? action->data().as<rt::File>() : nullptr; clip && clip->exists())
            clip->deleteFile();
    });
    media->addEventListener(MediaManager::MICROPHONE_COMPLETE, drop);
    media->stopMicrophone();
    // The dropping listener lives for the stop call alone; left on the manager, it would delete
    // the clips of later recordings as well.
    media->removeEventListener(MediaManager::MICROPHONE_COMPLETE, drop);
}

void SoundRecordingView::setPath(const QString& path)
{
    assign(m_path, path, QStringLiteral("path"));
}

void SoundRecordingView::setBackgroundColor(std::uint32_t color)
{
    // One fill carries both colour and alpha, so either setter rebuilds it from the two fields.
    if (assign(m_backgroundColor, color, QStringLiteral("backgroundColor")))
        m_background->setFill(rt::make<tk::SolidColor>(m_backgroundColor, m_backgroundAlpha));
}

void SoundRecordingView::setBackgroundAlpha(double alpha)
{
    if (assign(m_backgroundAlpha, alpha, QStringLiteral("backgroundAlpha")))
        m_background->setFill(rt::make<tk::SolidColor>(m_backgroundColor, m_backgroundAlpha));
}

void SoundRecordingView::setLabelVisible(bool visible)
{
    if (assign(m_labelVisible, visible, QStringLiteral("labelVisible")))
        showTimer();
}

// Looked up afresh at each use, so the manager has to stay the same from press to release: the
// listener must come off the one it was put on.
std::shared_ptr<media::IMediaManager> SoundRecordingView::manager() const
{
    if (m_mediaManager)
        return m_mediaManager;
    return Surface::mediaManager();
}

QString SoundRecordingView::copyTarget(const QString& folder, const QString& name)
{
    // mid(1) removes the leading slash. With the user directory "/u1", the folder "/chat" and the
    // name "a.wav", "/u1/chat/a.wav" becomes "u1/chat/a.wav".
    return (FileManager::getUserDirectory() + folder + u'/' + name).mid(1);
}

void SoundRecordingView::createChildren()
{
    tk::Group::createChildren();
    m_background->setPercentWidth(100);
    m_background->setPercentHeight(100);
    m_background->setFill(rt::make<tk::SolidColor>(m_backgroundColor, m_backgroundAlpha));
    m_timerField->setHorizontalCenter(0);
    m_timerField->setTop(10);
    m_timerField->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_timerField->setStyle(QStringLiteral("fontSize"), 16);
    m_stateLabel->setHorizontalCenter(0);
    m_stateLabel->setBottom(12);
    m_stateLabel->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_stateLabel->setStyle(QStringLiteral("fontSize"), 16);
    m_recordBtn->setWidth(BUTTON_SIZE);
    m_recordBtn->setHeight(BUTTON_SIZE);
    m_recordBtn->setHorizontalCenter(0);
    m_recordBtn->setVerticalCenter(0);
    m_recordIcon->setText(QString(QChar(MICROPHONE_GLYPH)));
    m_recordIcon->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    m_recordIcon->setStyle(QStringLiteral("fontSize"), 56);
    m_recordIcon->setStyle(QStringLiteral("color"), 0xFFFFFF);
    m_recordBtn->setStyle(QStringLiteral("icon"), rt::toValue(m_recordIcon));
    addElement(m_timerField);
    addElement(m_background);
    addElement(m_stateLabel);
    addElement(m_recordBtn);
    showTimer();
}

void SoundRecordingView::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Group::stateChanged(oldState, newState, recursive);
    m_stateLabel->setText(newState == VOICE_END ? END_TEXT : READY_TEXT);
    showTimer();
}

void SoundRecordingView::showTimer()
{
    m_timerField->setVisible(m_labelVisible || currentState() == VOICE_END);
}

void SoundRecordingView::stageChanged(tk::StageRoot* oldStage)
{
    tk::Group::stageChanged(oldStage);
    // An idle recorder leaves the stage silently, since discard() returns at once when nothing
    // records.
    if (!stage())
        discard();
}

void SoundRecordingView::buttonDown(const rt::EventPtr&)
{
    press();
}

void SoundRecordingView::buttonUp(const rt::EventPtr&)
{
    // The event is raised here for the idle case because release() returns without a word when no
    // hold is open.
    if (m_recording)
        release();
    else
        dispatchEvent(rt::make<ActionEvent>(END_RECODING));
}

void SoundRecordingView::stageUp(const rt::EventPtr&)
{
    // The button's own release came first and ended the recording.
    if (m_recording)
        release();
}

// Takes the listener off the remembered stage before adding one, so at most one stage is heard.
// The stage has to be remembered because stage() is already null when stageChanged() leads here
// through discard(). If that stage is gone, lock() gives null and there is nothing to remove.
void SoundRecordingView::listenToStage(bool listen)
{
    if (const auto old = std::dynamic_pointer_cast<tk::StageRoot>(m_listenedStage.lock()))
        old->removeEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &SoundRecordingView::stageUp));
    m_listenedStage.reset();
    if (listen && stage()) {
        stage()->addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &SoundRecordingView::stageUp));
        m_listenedStage = stage()->weak_from_this();
    }
}

void SoundRecordingView::press()
{
    const auto media = manager();
    // The hold still open is dropped without "endRecoding"; its clip is deleted and the listener
    // removed, so the one added below is not a second one.
    if (m_recording)
        stopDiscarding();
    m_recording = true;
    m_completed = false;
    // Added before the microphone starts, so no completion can come unheard.
    if (media)
        media->addEventListener(MediaManager::MICROPHONE_COMPLETE,
                                rt::Listener(this, &SoundRecordingView::microphoneComplete));
    setCurrentState(VOICE_END, false);
    listenToStage(true);
    // Without a manager the hold still runs: state, timer and both events work as usual, and
    // release() simply finds that no clip came.
    if (media)
        media->startMicrophone();
    m_timerField->start();
    dispatchEvent(rt::make<ActionEvent>(START_RECODING));
}

void SoundRecordingView::release()
{
    if (!m_recording)
        return;
    // Cleared before the microphone stops, so handlers that run inside that call find the hold
    // over and a nested release() or discard() does nothing.
    m_recording = false;
    listenToStage(false);
    const auto media = manager();
    if (media) {
        // The device hands the recording over inside this call.
        media->stopMicrophone();
        // Removed only after the stop, since the completion is delivered during it; removing the
        // listener earlier would lose the clip.
        media->removeEventListener(MediaManager::MICROPHONE_COMPLETE,
                                   rt::Listener(this, &SoundRecordingView::microphoneComplete));
    }
    // No clip at all (no microphone): a hold that short still earns its toast.
    if (!m_completed && m_timerField->totalTime() < 1)
        window::Notice::show(TOO_SHORT);
    m_timerField->stopTimer();
    setCurrentState(VOICE_READY, false);
    dispatchEvent(rt::make<ActionEvent>(END_RECODING));
}

void SoundRecordingView::stopDiscarding()
{
    // The flag encloses the stop call because the completion comes inside it. microphoneComplete()
    // then deletes the file and returns before the toast and the copy.
    m_discarding = true;
    if (const auto media = manager()) {
        media->stopMicrophone();
        media->removeEventListener(MediaManager::MICROPHONE_COMPLETE,
                                   rt::Listener(this, &SoundRecordingView::microphoneComplete));
    }
    m_discarding = false;
    m_timerField->stopTimer();
}

void SoundRecordingView::discard()
{
    if (!m_recording)
        return;
    // Cleared first, so a host that answers "endRecoding" by closing the recorder, and so calls
    // discard() again, gets an immediate return instead of a second event.
    m_recording = false;
    listenToStage(false);
    stopDiscarding();
    setCurrentState(VOICE_READY, false);
    dispatchEvent(rt::make<ActionEvent>(END_RECODING));
}

void SoundRecordingView::microphoneComplete(const rt::EventPtr& event)
{
    // An event of another class, or one whose data is not a file, leaves `recorded` null; each use
    // below allows for that.
    const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
    const rt::FilePtr recorded = action ? action->data().as<rt::File>() : nullptr;
    if (m_discarding) {
        if (recorded && recorded->exists())
            recorded->deleteFile();
        return;
    }
    // Set even when the clip proves too short, so that release() does not show the same toast a
    // second time.
    m_completed = true;
    // Stopped before it is read, so the seconds here and the text in the summary come from a timer
    // that no longer runs.
    m_timerField->stopTimer();
    const int seconds = m_timerField->totalTime();
    // Whole seconds count: 0 is refused with the toast, 1 is enough.
    if (seconds < 1) {
        window::Notice::show(TOO_SHORT);
        return;
    }
    // The hold was long enough but brought no file, so there is nothing to copy and no
    // "recordComplete".
    if (!recorded)
        return;
    const auto summary = rt::PlainObject::create({{QStringLiteral("fileName"), rt::Value(recorded->name())},
                                                  {QStringLiteral("during"), rt::Value(seconds)},
                                                  {QStringLiteral("duringlabel"), rt::Value(m_timerField->text())}});
    // Worked out now rather than in the callback, so a later setPath() does not redirect a clip
    // whose read is under way.
    const QString target = copyTargetOf(recorded->name());
    const rt::WeakRef<SoundRecordingView> self(this);
    // Normally null, so the recorder may die during the read; lock() then fails and nothing is
    // written or raised. When holdsUntilCopied() is true, this captured pointer keeps the recorder
    // alive for as long as the callback exists.
    const rt::ObjectPtr hold = holdsUntilCopied() ? shared_from_this() : nullptr;
    FileManager::getFileByteArray(
        recorded->url(), rt::Value(summary), [self, hold, target](const rt::Value& info, const QByteArray& bytes) {
            const auto alive = self.lock();
            if (!alive)
                return;
            const rt::Value saved = FileManager::saveFile(target, bytes);
            // The written file is expected under "file" in the result. A nullish result or a
            // missing file ends here without "recordComplete", so hosts must not count on that
            // event after each release.
            const rt::Value copy = saved.isNullish() ? rt::Value() : saved.get(QStringLiteral("file"));
            if (copy.isNullish())
                return;
            alive->dispatchEvent(rt::make<ActionEvent>(RECORD_COMPLETE, copy, info));
        });
}

} // namespace os::ui::collaboration::chat::view
