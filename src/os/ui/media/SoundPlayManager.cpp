/*
 * Decodes a clip from memory and plays it on a channel, announcing its end with one kind of event.
 * play() goes through stop() first, so the old channel is released before a new one is made. A
 * forced stop and a natural end both finish in dispatchPlayComplete().
 */
#include "os/ui/media/SoundPlayManager.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/log/Logger.h"
#include "tk/media/SoundChannelFactory.h"
#include "tk/media/WavDecoder.h"

namespace os::ui::media {

RT_DEFINE_CLASS(SoundPlayManager, "os.ui.media::SoundPlayManager", b)
{
    b.base<kernel::event::OnDemandEventDispatcher>()
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(SoundPlayManager::getInstance()); })
        .method("play",
                [](SoundPlayManager& manager, const rt::ValueList& args) {
                    // A missing argument or one that is no ByteArray becomes empty bytes; the call
                    // still reaches play() and so still stops the current clip.
                    const auto bytes = args.empty() ? nullptr : args.front().as<rt::ByteArray>();
                    return rt::Value(manager.play(bytes ? bytes->data() : QByteArray()));
                })
        .method("stop", &SoundPlayManager::stop);
}

namespace {
const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("SoundPlayManager"));
    return logger;
}
} // namespace

SoundPlayManager::SoundPlayManager() = default;

SoundPlayManager::~SoundPlayManager()
{
    // Withdraws the listener bound to this object; the channel is not stopped here and no
    // "playComplete" is sent.
    if (m_channel)
        m_channel->removeEventListener(tk::ISoundChannel::SOUND_COMPLETE,
                                       rt::Listener(this, &SoundPlayManager::soundComplete));
}

std::shared_ptr<SoundPlayManager> SoundPlayManager::getInstance()
{
    static std::shared_ptr<SoundPlayManager> instance;
    if (!instance) {
        instance = rt::make<SoundPlayManager>();
        // The callback empties the static pointer, so the next getInstance() after it has run
        // makes a new manager.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

bool SoundPlayManager::play(const QByteArray& bytes)
{
    stop();
    QString error;
    std::optional<tk::Sound> sound = tk::WavDecoder::decode(bytes, &error);
    if (!sound) {
        log().warn(QStringLiteral("clip not played: {0}"), error);
        return false;
    }
    // The sound moves into the member before it is played, because the local one ends with this
    // call.
    m_sound = std::move(*sound);
    m_channel = tk::SoundChannelFactory::play(m_sound);
    m_channel->addEventListener(tk::ISoundChannel::SOUND_COMPLETE,
                                rt::Listener(this, &SoundPlayManager::soundComplete));
    return true;
}

void SoundPlayManager::stop()
{
    if (!m_channel)
        return;
    // The member is emptied before anything is dispatched, so a listener that calls stop() from
    // "playComplete" finds no channel and returns at once instead of recursing.
    const tk::ISoundChannelPtr channel = std::exchange(m_channel, nullptr);
    // Removed before the channel stops, so that a completion event raised by stopping could not
    // announce the end a second time.
    channel->removeEventListener(tk::ISoundChannel::SOUND_COMPLETE,
                                 rt::Listener(this, &SoundPlayManager::soundComplete));
    channel->stop();
    dispatchPlayComplete();
}

void SoundPlayManager::soundComplete(const rt::EventPtr&)
{
    dispatchPlayComplete();
}

void SoundPlayManager::dispatchPlayComplete()
{
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(PLAY_COMPLETE));
}

} // namespace os::ui::media
