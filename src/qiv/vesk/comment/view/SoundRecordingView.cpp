#include "qiv/vesk/comment/view/SoundRecordingView.h"

#include "os/device/Device.h"
#include "os/device/persistence/FileManager.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/loop/Loop.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::comment::view {

using os::ui::media::MediaManager;

RT_DEFINE_CLASS(SoundRecordingView, "qiv.vesk.comment.view::SoundRecordingView", b)
{
    b.base<os::ui::mvc::view::Content>()
        .property("path", &SoundRecordingView::path, &SoundRecordingView::setPath)
        .property("recording", &SoundRecordingView::recording);
}

namespace {
std::shared_ptr<tk::Rect> ground(std::uint32_t color, double alpha, double radius = 0)
{
    auto rect = rt::make<tk::Rect>();
    rect->setPercentWidth(100);
    rect->setPercentHeight(100);
    rect->setRadiusX(radius);
    rect->setRadiusY(radius);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}
} // namespace

SoundRecordingView::SoundRecordingView()
{
    setPercentWidth(100);
    setPercentHeight(100);
}

SoundRecordingView::~SoundRecordingView()
{
    if (m_recording)
        os::device::Device::mediaManager()->removeEventListener(
            MediaManager::MICROPHONE_COMPLETE, rt::Listener(this, &SoundRecordingView::recordedHandler));
}

void SoundRecordingView::setPath(const QString& path)
{
    rt::PropertyNotifier::propertyChange(*this, m_path, path, QStringLiteral("path"));
}

QString SoundRecordingView::durationLabel(int seconds)
{
    return QString::number(seconds) + QStringLiteral("秒");
}

void SoundRecordingView::createChildren()
{
    Content::createChildren();
    addElement(ground(0x000000, 0.4));
    m_recordButton = rt::make<tk::Group>();
    m_recordButton->setWidth(160);
    m_recordButton->setHeight(160);
    m_recordButton->setHorizontalCenter(0);
    m_recordButton->setVerticalCenter(0);
    m_recordButton->addElement(ground(0xE8541E, 0.95, 80));
    m_recordLabel = rt::make<tk::Label>();
    m_recordLabel->setText(PRESS);
    m_recordLabel->setHorizontalCenter(0);
    m_recordLabel->setVerticalCenter(0);
    m_recordLabel->setStyle(QStringLiteral("color"), rt::Value(0xFFFFFF));
    m_recordLabel->setStyle(QStringLiteral("fontSize"), rt::Value(22));
    m_recordButton->addElement(m_recordLabel);
    m_recordButton->addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &SoundRecordingView::pressHandler));
    // The finger may leave the button before it lets go.
    addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &SoundRecordingView::releaseHandler));
    addElement(m_recordButton);
}

void SoundRecordingView::pressHandler(const rt::EventPtr&)
{
    startRecording();
}

void SoundRecordingView::releaseHandler(const rt::EventPtr&)
{
    stopRecording();
}

void SoundRecordingView::startRecording()
{
    if (m_recording)
        return;
    m_recording = true;
    m_recorded.reset();
    m_startedAt = rt::Loop::now();
    if (m_recordLabel)
        m_recordLabel->setText(RELEASE);
    const auto media = os::device::Device::mediaManager();
    media->addEventListener(MediaManager::MICROPHONE_COMPLETE,
                            rt::Listener(this, &SoundRecordingView::recordedHandler));
    media->startMicrophone();
}

void SoundRecordingView::recordedHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    m_recorded = action ? action->data().as<rt::File>() : nullptr;
}

void SoundRecordingView::stopRecording()
{
    if (!m_recording)
        return;
    const std::int64_t elapsed = rt::Loop::now() - m_startedAt;
    const auto media = os::device::Device::mediaManager();
    // The device's manager hands the recording over before stopMicrophone returns.
    media->stopMicrophone();
    media->removeEventListener(MediaManager::MICROPHONE_COMPLETE,
                               rt::Listener(this, &SoundRecordingView::recordedHandler));
    m_recording = false;
    if (m_recordLabel)
        m_recordLabel->setText(PRESS);
    const rt::FilePtr recorded = std::exchange(m_recorded, nullptr);
    if (elapsed < SHORTEST_MS) {
        if (recorded)
            os::device::Device::fileManager()->deleteTempFile(rt::Value(recorded));
        os::ui::window::Notice::show(TOO_SHORT);
        return;
    }
    const rt::FilePtr stored = recorded ? store(recorded) : nullptr;
    if (!stored)
        return;
    const int seconds = static_cast<int>(elapsed / 1000);
    const auto context = rt::PlainObject::create({{"fileName", rt::Value(stored->name())},
                                                  {"during", rt::Value(seconds)},
                                                  {"duringlabel", rt::Value(durationLabel(seconds))}});
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(RECORD_COMPLETE, rt::Value(stored), rt::Value(context)));
}

rt::FilePtr SoundRecordingView::store(const rt::FilePtr& recorded) const
{
    const rt::FilePtr directory = os::device::Device::fileManager()->userDirectory();
    // `path` names a folder below the user directory, never one beside it.
    QString folder = m_path;
    while (folder.startsWith(u'/'))
        folder.remove(0, 1);
    if (folder.split(u'/').contains(QStringLiteral("..")))
        folder.clear();
    const QString base = directory->nativePath() + (folder.isEmpty() ? QString() : u'/' + folder);
    const rt::FilePtr stored = rt::File::create(base + u'/' + recorded->name());
    if (stored->nativePath() == recorded->nativePath())
        return recorded;
    try {
        stored->write(recorded->read());
        recorded->deleteFile();
    } catch (const rt::Error&) {
        return recorded;
    }
    return stored;
}

} // namespace qiv::vesk::comment::view
