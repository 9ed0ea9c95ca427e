/*
 * Holds the signed-in person and the audio state, and turns their changes into events and into
 * writes on the installed player bar. Sign-in makes a round trip: login delegates to the security
 * controller, whose USER_LOGGED event comes back to userLoggedHandler, which stores the person and
 * may ask for the push consent, answered in consentHandler. Addresses and the user directory are
 * computed anew on every call, so they follow the current server setting and person.
 */
#include "qiv/vesk/controller/VeskApplicationController.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/person/PersonService.h"
#include "qiv/vesk/controller/VeskSecurityController.h"
#include "rt/core/Class.h"
#include "rt/core/Singletons.h"
#include "rt/events/PropertyNotifier.h"
#include "rt/storage/ApplicationStorage.h"
#include "tk/events/CloseEvent.h"

#include <QUrl>

namespace qiv::vesk::controller {

RT_DEFINE_CLASS(VeskApplicationController, "qiv.vesk.controller::VeskApplicationController", b)
{
    b.base<os::ui::mvc::controller::Controller>()
        .property("userPerson", &VeskApplicationController::userPerson, &VeskApplicationController::setUserPerson)
        .property("fileServer", &VeskApplicationController::fileServer)
        .property("hostName", &VeskApplicationController::hostName)
        .property("playing", &VeskApplicationController::playing, &VeskApplicationController::setPlaying)
        .property("playURL", &VeskApplicationController::playURL, &VeskApplicationController::setPlayURL)
        .property("currentPlayerMeta", &VeskApplicationController::currentPlayerMeta,
                  &VeskApplicationController::setCurrentPlayerMeta)
        .property("audioPlayerDisplay", &VeskApplicationController::audioPlayerDisplay,
                  &VeskApplicationController::setAudioPlayerDisplay)
        .property("mediaPlayer", &VeskApplicationController::mediaPlayer)
        .method("play",
                [](VeskApplicationController& c, const rt::ValueList& a) {
                    // Arguments left out become null, so a call by name may pass none, one or
                    // both.
                    c.play(a.size() > 0 ? a[0] : rt::Value::null(), a.size() > 1 ? a[1] : rt::Value::null());
                    return rt::Value();
                })
        .method("login", &VeskApplicationController::login)
        .method("logout", &VeskApplicationController::logout)
        .method("getUserDirectory", &VeskApplicationController::getUserDirectory)
        .method("openOrCloseGlobalAudioPlayer", &VeskApplicationController::openOrCloseGlobalAudioPlayer)
        .method("saveApplicationOpenRecord", &VeskApplicationController::saveApplicationOpenRecord);
}

// The security controller gets a back reference to this object and locks it before each use, so it
// does not keep its owner alive.
VeskApplicationController::VeskApplicationController() : m_security(rt::make<VeskSecurityController>(this))
{
    m_security->addEventListener(VeskSecurityController::USER_LOGGED,
                                 rt::Listener(this, &VeskApplicationController::userLoggedHandler));
    addEventListener(USER_AUTO_LOGIN, rt::Listener(this, &VeskApplicationController::userAutoLoginHandler));
}

VeskApplicationController::~VeskApplicationController() = default;

std::shared_ptr<VeskApplicationController> VeskApplicationController::getInstance()
{
    static std::shared_ptr<VeskApplicationController> instance;
    if (!instance) {
        instance = rt::make<VeskApplicationController>();
        // The reset is registered with each instance made. Once it has run, another getInstance()
        // would build a fresh controller and register again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

void VeskApplicationController::setUserPerson(const rt::Value& person)
{
    // The value is stored before the event goes out, so listeners that read userPerson see the new
    // one.
    m_userPerson = person;
    dispatchEvent(rt::make<rt::Event>(USER_PERSON_CHANGE));
}

// --- Addresses

QString VeskApplicationController::baseAddress(const QString& path) const
{
    // A setting that is missing or not a string is parsed as an empty URL and falls through to
    // http, localhost and DEFAULT_PORT. Only scheme, host and port are taken over: for path
    // "/file", a setting with scheme https, host h, no port and a path of its own gives https, h,
    // 2391 and "/file".
    const auto app = os::ui::Surface::applicationController();
    const rt::Value server = app ? app->server() : rt::Value::null();
    const QUrl url(server.isString() ? server.stringValue() : QString());
    // Any scheme but https, an absent one included, becomes http.
    const QString scheme = url.scheme() == QStringLiteral("https") ? QStringLiteral("https") : QStringLiteral("http");
    const QString host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    QUrl base;
    base.setScheme(scheme);
    base.setHost(host);
    base.setPort(url.port(DEFAULT_PORT));
    base.setPath(path);
    return base.toString();
}

QString VeskApplicationController::fileServer() const
{
    return baseAddress(QStringLiteral("/file"));
}

QString VeskApplicationController::hostName() const
{
    return baseAddress(QStringLiteral("/vesk"));
}

// --- Audio

void VeskApplicationController::mirror(const QString& property, const rt::Value& value)
{
    // The bar is written by property name, and only when a value changes: a bar installed later is
    // not given the values already held here.
    if (!m_audioPlayerDisplay.isNullish())
        m_audioPlayerDisplay.set(property, value);
}

void VeskApplicationController::setPlaying(bool playing)
{
    // An equal value ends here, so repeated reports of the same state reach neither the bar nor
    // the listeners.
    if (!rt::PropertyNotifier::assign(m_playing, playing))
        return;
    const QString status = playing ? QStringLiteral("playing") : QStringLiteral("paused");
    mirror(QStringLiteral("playStatus"), rt::Value(status));
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(PLAY_STATUS_CHANGED, rt::Value(status)));
    // The event is built only if something listens for it. As the flag has just changed, the old
    // value must be the opposite of the new one.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), QStringLiteral("playing"),
                                                                 rt::Value(!playing), rt::Value(playing)));
}

void VeskApplicationController::setPlayURL(const QString& url)
{
    // The bar's source is written only when the address really changed, so reporting the same one
    // again does not set it a second time.
    if (rt::PropertyNotifier::propertyChange(*this, m_playURL, url, QStringLiteral("playURL")))
        mirror(QStringLiteral("source"), rt::Value(m_playURL));
}

void VeskApplicationController::setCurrentPlayerMeta(const rt::Value& meta)
{
    if (rt::PropertyNotifier::propertyChange(*this, m_currentPlayerMeta, meta, QStringLiteral("currentPlayerMeta"),
                                             rt::PropertyNotifier::Equality::Strict))
        mirror(QStringLiteral("metadata"), m_currentPlayerMeta);
}

const os::ui::media::IMediaPlayerPtr& VeskApplicationController::mediaPlayer() const
{
    // An empty result is not final: while there is no media manager, or it gives no player, the
    // member stays null and the next read tries again. The member is mutable because this getter
    // is const.
    if (!m_mediaPlayer)
        if (const auto manager = os::ui::Surface::mediaManager())
            m_mediaPlayer = manager->getMediaPlayer();
    return m_mediaPlayer;
}

void VeskApplicationController::play(const rt::Value& source, const rt::Value& metadata)
{
    // Without a player the call does nothing. The playing flag, address and metadata are not
    // touched here either way.
    if (const auto& player = mediaPlayer())
        player->play(source, metadata);
}

void VeskApplicationController::openOrCloseGlobalAudioPlayer()
{
    // The bar's own "visible" is the only record of the state: true becomes false and the reverse,
    // even if something else changed it in between.
    if (!m_audioPlayerDisplay.isNullish())
        m_audioPlayerDisplay.set(QStringLiteral("visible"),
                                 rt::Value(!m_audioPlayerDisplay.get(QStringLiteral("visible")).toBoolean()));
}

// --- Sign-in and sign-out

void VeskApplicationController::login(const rt::Value& view)
{
    m_security->login(view);
}

void VeskApplicationController::logout()
{
    m_security->logout();
}

void VeskApplicationController::userAutoLoginHandler(const rt::EventPtr&)
{
    // No login view is opened on this path. The handler ignores its argument and goes straight to
    // fetching the person, after which the view left by the last login call, if there was one, is
    // opened.
    m_security->loginHandler(nullptr);
}

void VeskApplicationController::userLoggedHandler(const rt::EventPtr& event)
{
    const auto logged = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    // An event of another type carries no person and so clears the current one.
    setUserPerson(logged ? logged->data() : rt::Value::null());
    // Every answer counts as given, a refusal too: "0" is not null, so it stops the question just
    // as "1" does.
    if (m_userPerson.isNullish() || !m_userPerson.get(QStringLiteral("notity")).isNullish())
        return;
    os::ui::window::Alert::show(CONSENT_QUESTION, CONSENT_TITLE, os::ui::window::Alert::YES | os::ui::window::Alert::NO,
                                nullptr, rt::Listener(this, &VeskApplicationController::consentHandler));
}

void VeskApplicationController::consentHandler(const rt::EventPtr& event)
{
    // The hint is shown whatever the answer was, even if there is no longer a person to store it
    // for.
    os::ui::window::Notice::show(CONSENT_TOAST, QString(), os::ui::window::Notice::SHORT_DELAY);
    const auto closed = std::dynamic_pointer_cast<tk::CloseEvent>(event);
    // Only an explicit YES gives "1"; NO, or an event that is not a CloseEvent, gives "0".
    const QString flag =
        closed && closed->detail == os::ui::window::Alert::YES ? QStringLiteral("1") : QStringLiteral("0");
    // The person may have signed out while the question was open; then there is no record to mark
    // and no id to send.
    if (m_userPerson.isNullish())
        return;
    // The local record is marked first and the call's result is not awaited, so the answer can be
    // read from userPerson at once.
    m_userPerson.set(QStringLiteral("notity"), rt::Value(flag));
    rt::make<os::zarn::person::PersonService>()->invoke(SAVE_PERSON_NOTIFY,
                                                        {m_userPerson.get(QStringLiteral("id")), rt::Value(flag)});
}

QString VeskApplicationController::getUserDirectory() const
{
    // With an application named "a" and nobody signed in, or a person without an owner, the result
    // is "/a/others".
    const auto app = os::ui::Surface::applicationController();
    const QString name = app ? app->name() : QString();
    const rt::Value owner = m_userPerson.isNullish() ? rt::Value::null() : m_userPerson.get(QStringLiteral("owner"));
    const QString folder =
        owner.isNullish() ? QStringLiteral("others") : rt::ApplicationStorage::pathComponent(owner.toString());
    return u'/' + name + u'/' + folder;
}

void VeskApplicationController::saveApplicationOpenRecord()
{
    // The signed-in person is not consulted, so this also works before sign-in.
    rt::make<os::zarn::person::PersonService>()->invoke(SAVE_APPLICATION_OPEN_RECORD,
                                                        {VeskSecurityController::createUserRecord()});
}

} // namespace qiv::vesk::controller
