/*
 * Plays or stops one voice clip per button, loading the clip over HTTP when it is first needed. A
 * click leads to play() or stop() depending on m_state. For a clip not yet loaded, play() starts a
 * request and loaded() calls play() again once the sound is decoded. m_sound and m_loadedURL
 * belong together and decide whether a load can be skipped.
 */
#include "qiv/vesk/core/view/VideoButton.h"

#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/net/HttpLoader.h"
#include "tk/events/MouseEvent.h"
#include "tk/media/SoundChannelFactory.h"
#include "tk/media/WavDecoder.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(VideoButton, "qiv.vesk.core.view::VideoButton", b)
{
    using C = VideoButton;
    b.base<os::ui::control::LinkButton>()
        .property("soundURL", &C::soundURL, &C::setSoundURL)
        .property("state", &C::state);
}

VideoButton::VideoButton()
{
    setWidth(ICON_SIZE);
    setHeight(ICON_SIZE);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &VideoButton::clicked));
}

VideoButton::~VideoButton()
{
    // Ends a load or a sound still running, so that neither outlasts the button.
    if (m_request)
        m_request->close();
    if (m_channel)
        m_channel->stop();
}

void VideoButton::setSoundURL(const QString& url)
{
    rt::PropertyNotifier::propertyChange(*this, m_soundURL, url, QStringLiteral("soundURL"));
}

void VideoButton::initialize()
{
    LinkButton::initialize();
    // The state is an empty string until this point.
    enter(NOR);
}

void VideoButton::enter(const QString& state)
{
    m_state = state;
    setStyle(QStringLiteral("icon"), state == STOP ? STOP_ICON : NOR_ICON);
}

void VideoButton::clicked(const rt::EventPtr&)
{
    if (m_state == STOP)
        stop();
    else
        play();
}

void VideoButton::play()
{
    enter(STOP);
    // Setting a new soundURL does not drop the old sound. The mismatch is noticed here, at the
    // next play.
    if (m_sound && m_loadedURL == m_soundURL) {
        const tk::ISoundChannelPtr channel = tk::SoundChannelFactory::play(*m_sound);
        m_channel = channel;
        // Only the play in progress ends the button's play.
        channel->addEventListener(
            tk::ISoundChannel::SOUND_COMPLETE,
            rt::Listener::bound(this, [this, ended = std::weak_ptr(channel)](const rt::EventPtr&) {
                if (m_channel && m_channel == ended.lock()) {
                    m_channel.reset();
                    enter(NOR);
                }
            }));
        return;
    }
    m_sound.reset();
    m_loadedURL = m_soundURL;
    if (m_request)
        m_request->close();
    m_request = rt::HttpLoader::create();
    m_request->addEventListener(rt::Event::COMPLETE, rt::Listener(this, &VideoButton::loaded));
    for (const QString& type : {QStringLiteral("ioError"), QStringLiteral("securityError")})
        m_request->addEventListener(type, rt::Listener(this, &VideoButton::loadFailed));
    rt::HttpRequest request;
    request.url = m_soundURL;
    m_request->load(request);
}

void VideoButton::stop()
{
    if (m_request) {
        // A load cut short is made again by the next play.
        m_request->close();
        m_request.reset();
        m_loadedURL.clear();
    }
    if (m_channel) {
        m_channel->stop();
        m_channel.reset();
    }
    enter(NOR);
}

void VideoButton::loaded(const rt::EventPtr&)
{
    const QByteArray bytes = m_request->data();
    m_request.reset();
    m_sound = tk::WavDecoder::decode(bytes);
    if (!m_sound) {
        m_loadedURL.clear();
        enter(NOR);
        return;
    }
    // Takes the playing branch if soundURL is still the address loaded. If it changed during the
    // load, the same call fetches the new address instead.
    play();
}

void VideoButton::loadFailed(const rt::EventPtr&)
{
    m_request.reset();
    m_loadedURL.clear();
    enter(NOR);
}

} // namespace qiv::vesk::core::view
