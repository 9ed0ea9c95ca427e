/*
 * Drives the native SIP/IMS stack through named calls, bringing it up on demand. Most operations
 * pass a guard first: a stack call makes sure the stack is started, which in turn makes sure a
 * configuration was accepted, and a registered call also asks whether the identity is registered.
 * The flags m_configured and m_started remember what the native side accepted, so those steps are
 * not repeated. Registration is neither remembered nor started by a guard; registerIdentity has to
 * be called first. In the other direction, createEvent turns native event types into typed events.
 */
#include "os/device/extension/ngn/NgnContext.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/net/ngn/event/CallbackEvent.h"
#include "os/kernel/net/ngn/event/InviteEvent.h"
#include "os/kernel/net/ngn/event/MessageEvent.h"
#include "os/kernel/net/ngn/event/NativeContactEvent.h"
#include "os/kernel/net/ngn/event/NativeEvent.h"
#include "os/kernel/net/ngn/event/NetworkEvent.h"
#include "os/kernel/net/ngn/event/PublicationEvent.h"
#include "os/kernel/net/ngn/event/RegistrationEvent.h"
#include "os/kernel/net/ngn/event/StackEvent.h"
#include "os/kernel/net/ngn/event/SubscriptionEvent.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/json/Json.h"

namespace os::device::extension::ngn {

namespace ev = kernel::net::ngn::event;

RT_DEFINE_CLASS(NgnContext, "os.device.extension.ngn::NgnContext", b)
{
    // The two flags are registered without setters, so through the registry they can only be read.
    // The property "configuration" replaces the local record, whereas the method
    // "setConfiguration" sends one to the native side.
    b.base<NativeExtensionContext>()
        .property("configured", &NgnContext::configured)
        .property("started", &NgnContext::started)
        .property("configuration", &NgnContext::configuration, &NgnContext::setConfigurationRecord)
        .method("validateConfiguration", &NgnContext::validateConfiguration)
        .method("validateStack", &NgnContext::validateStack)
        .method("validateRegistration", &NgnContext::validateRegistration)
        .method("getConfiguration", &NgnContext::getConfiguration)
        .method("setConfiguration", &NgnContext::setConfiguration)
        .method("startStack", &NgnContext::startStack)
        .method("stopStack", &NgnContext::stopStack)
        .method("vibrate", &NgnContext::vibrate)
        .method("playRingTone", &NgnContext::playRingTone)
        .method("stopRingTone", &NgnContext::stopRingTone)
        .method("playRingBackTone", &NgnContext::playRingBackTone)
        .method("stopRingBackTone", &NgnContext::stopRingBackTone)
        .method("stopKeepAwakeSound", &NgnContext::stopKeepAwakeSound)
        .method("playKeepAwakeSoundLooping", &NgnContext::playKeepAwakeSoundLooping)
        .method("setSpeakerEnabled", &NgnContext::setSpeakerEnabled)
        .method("isSpeakerEnabled", &NgnContext::isSpeakerEnabled)
        .method("playDtmf", &NgnContext::playDtmf)
        .method("registerIdentity", &NgnContext::registerIdentity)
        .method("unregisterIdentity", &NgnContext::unregisterIdentity)
        .method("isIdentityRegistered", &NgnContext::isIdentityRegistered)
        .method("getRegistrationState", &NgnContext::getRegistrationState)
        .method("getSessionState", &NgnContext::getSessionState)
        .method("getMediaType", &NgnContext::getMediaType)
        .method("setMediaType", &NgnContext::setMediaType)
        .method("makeCall", &NgnContext::makeCall)
        .method("acceptCall", &NgnContext::acceptCall)
        .method("hangupCall", &NgnContext::hangupCall)
        .method("startVideo", &NgnContext::startVideo)
        .method("stopVideo", &NgnContext::stopVideo)
        .method("getVideoConsumerFrameBuffer", &NgnContext::getVideoConsumerFrameBuffer)
        .method("getVideoProducerFrameBuffer", &NgnContext::getVideoProducerFrameBuffer)
        .method("setMute", &NgnContext::setMute)
        .method("isMuted", &NgnContext::isMuted)
        .method("setAudioSpeakerEnabled", &NgnContext::setAudioSpeakerEnabled)
        .method("isAudioSpeakerEnabled", &NgnContext::isAudioSpeakerEnabled)
        .method("toggleCamera", &NgnContext::toggleCamera)
        .method("sendTextMessage", &NgnContext::sendTextMessage)
        .method("sendBinaryMessage", &NgnContext::sendBinaryMessage)
        .method("publishPresence", &NgnContext::publishPresence)
        .method("unpublishPresence", &NgnContext::unpublishPresence)
        .method("isPresencePublished", &NgnContext::isPresencePublished)
        .method("subscribePresence", &NgnContext::subscribePresence)
        .method("unsubscribePresence", &NgnContext::unsubscribePresence)
        .method("isPresenceSubscribed", &NgnContext::isPresenceSubscribed);
}

namespace {

const QString SIP = QStringLiteral("sip:");

// The JSON text of options given as a record, a configuration or a value.
QString jsonOf(const rt::Value& options)
{
    // A configuration writes its own JSON, with derived fields filled in and passwords in clear.
    // Its toString() must not be used here, since the stack would then receive "***" as the
    // password.
    if (const auto record = options.as<NgnConfiguration>())
        return record->toJson();
    return rt::Json::stringify(options);
}

// Options handed on as an object: an empty one when none is given.
rt::Value objectOf(const rt::Value& options)
{
    return options.isNullish() ? rt::Value(rt::PlainObject::create()) : options;
}

} // namespace

NgnContext::NgnContext() : NativeExtensionContext(EXTENSION, NGN) {}

NgnContext::~NgnContext() = default;

std::shared_ptr<NgnContext> NgnContext::instance()
{
    static std::shared_ptr<NgnContext> shared;
    if (!shared) {
        shared = rt::make<NgnContext>();
        // Once this hook has run, the next instance() makes a new context whose configured and
        // started flags begin afresh. Anyone still holding the old pointer keeps the old context.
        rt::Singletons::onCreated([] { shared.reset(); });
    }
    return shared;
}

const NgnConfigurationPtr& NgnContext::configuration() const
{
    // The record is made on first reading, without a change notice, so callers can rely on a
    // non-null one. Setting a null record therefore leads to a fresh default record at the next
    // reading.
    if (!m_configuration)
        m_configuration = rt::make<NgnConfiguration>();
    return m_configuration;
}

void NgnContext::setConfigurationRecord(const NgnConfigurationPtr& configuration)
{
    // Replacing the record sends nothing and leaves m_configured as it is. Once a configuration
    // has been accepted, a new record or an edited field reaches the stack only through an
    // explicit setConfiguration.
    kernel::event::ChangeNotifier::propertyChange(*this, m_configuration, configuration,
                                                  QStringLiteral("configuration"));
}

void NgnContext::setConfigured(bool configured)
{
    kernel::event::ChangeNotifier::propertyChange(*this, m_configured, configured, QStringLiteral("configured"));
}

void NgnContext::setStarted(bool started)
{
    kernel::event::ChangeNotifier::propertyChange(*this, m_started, started, QStringLiteral("started"));
}

// --- Guards

bool NgnContext::validateConfiguration()
{
    if (!m_configured) {
        // Without an IDENTITY_IMPI nothing is sent automatically, so the guards fail and guarded
        // calls return false or an empty text without reaching their native function. The field
        // has no derivation, so it must be set by the caller.
        const rt::Value impi = configuration()->field(NgnConfiguration::IDENTITY_IMPI);
        if (impi.isString() && !impi.stringValue().isEmpty())
            setConfiguration();
    }
    return m_configured;
}

bool NgnContext::validateStack()
{
    // The start is tried only while the flag is down. A failed start leaves it down, so the next
    // guarded call tries again.
    if (!m_started)
        startStack();
    return m_started;
}

bool NgnContext::validateRegistration()
{
    // This asks the stack on every use, and the question is itself a stack call. From a cold
    // start, one registered call can thus send "setConfiguration", "startStack",
    // "isIdentityRegistered" and finally its own function, stopping at the first that fails.
    return isIdentityRegistered();
}

bool NgnContext::stackCall(const QString& name, const rt::ValueList& args)
{
    // The order of the operands matters: the native function is called only after the guard has
    // passed. False can therefore mean either that the guard failed or that the native side
    // answered false.
    return validateStack() && callTruth(name, args);
}

bool NgnContext::registeredCall(const QString& name, const rt::ValueList& args)
{
    return validateRegistration() && callTruth(name, args);
}

// --- Configuration and stack

rt::Value NgnContext::getConfiguration()
{
    // Reads the native side's configuration, not the local record, and does not copy it into that
    // record. No guard runs, so asking does not start the stack. An answer that is not a text
    // gives null.
    const rt::Value answer = call(QStringLiteral("getConfiguration"));
    return answer.isString() ? rt::Json::parse(answer.stringValue()) : rt::Value::null();
}

bool NgnContext::setConfiguration(const rt::Value& options, bool flag)
{
    // Options passed in are sent in place of the local record and are not stored in it;
    // configuration() still returns the old values afterwards.
    const rt::Value record = options.isNullish() ? rt::Value(configuration()) : options;
    if (callTruth(QStringLiteral("setConfiguration"), {jsonOf(record), flag}))
        setConfigured(true);
    // The result is the remembered flag, not this call's answer: after one accepted configuration
    // it stays true even when a later one is refused.
    return m_configured;
}

bool NgnContext::startStack()
{
    if (!validateConfiguration())
        return false;
    // Called directly, this asks the native side even when the stack is already started; only
    // validateStack skips the repeat. The result is the native answer, and a refusal does not
    // lower m_started.
    const bool answer = callTruth(QStringLiteral("startStack"));
    if (answer)
        setStarted(true);
    return answer;
}

bool NgnContext::stopStack()
{
    // The same guard as for starting: if no configuration was accepted yet, one is sent before the
    // stop.
    if (!validateConfiguration())
        return false;
    const bool answer = callTruth(QStringLiteral("stopStack"));
    if (answer)
        setStarted(false);
    return answer;
}

// --- Tones and the device

bool NgnContext::vibrate(int milliseconds)
{
    return stackCall(QStringLiteral("vibrate"), {milliseconds});
}

bool NgnContext::playRingTone()
{
    return stackCall(QStringLiteral("playRingTone"));
}

bool NgnContext::stopRingTone()
{
    // Even a stop request passes the stack guard, so on a stopped stack it first tries to start
    // it.
    return stackCall(QStringLiteral("stopRingTone"));
}

bool NgnContext::playRingBackTone()
{
    return stackCall(QStringLiteral("playRingBackTone"));
}

bool NgnContext::stopRingBackTone()
{
    return stackCall(QStringLiteral("stopRingBackTone"));
}

bool NgnContext::stopKeepAwakeSound()
{
    return stackCall(QStringLiteral("stopKeepAwakeSound"));
}

bool NgnContext::playKeepAwakeSoundLooping(bool on)
{
    return registeredCall(QStringLiteral("playKeepAwakeSoundLooping"), {on});
}

bool NgnContext::setSpeakerEnabled(bool on)
{
    return registeredCall(QStringLiteral("setSpeakerEnabled"), {on});
}

bool NgnContext::isSpeakerEnabled()
{
    // False also covers an unregistered identity or a stack that would not start, not just a
    // speaker that is off.
    return registeredCall(QStringLiteral("isSpeakerEnabled"));
}

bool NgnContext::playDtmf(int digit)
{
    return registeredCall(QStringLiteral("playDtmf"), {digit});
}

// --- Registration

bool NgnContext::registerIdentity()
{
    // Needs only a running stack. Using the registration guard here would make it impossible to
    // register for the first time.
    return stackCall(QStringLiteral("registerIdentity"));
}

bool NgnContext::unregisterIdentity(bool flag)
{
    return stackCall(QStringLiteral("unregisterIdentity"), {flag});
}

bool NgnContext::isIdentityRegistered()
{
    return stackCall(QStringLiteral("isIdentityRegistered"));
}

QString NgnContext::getRegistrationState()
{
    // An empty text means the stack could not be started; the native function was not asked.
    return validateStack() ? callText(QStringLiteral("getRegistrationState")) : QString();
}

// --- Calls

QString NgnContext::getSessionState(const QString& session)
{
    return validateStack() ? callText(QStringLiteral("getSessionState"), {session}) : QString();
}

QString NgnContext::getMediaType(const QString& session)
{
    return validateStack() ? callText(QStringLiteral("getMediaType"), {session}) : QString();
}

bool NgnContext::setMediaType(const QString& session, const QString& mediaType)
{
    return registeredCall(QStringLiteral("setMediaType"), {session, mediaType});
}

QString NgnContext::makeCall(const QString& address, bool first, bool second)
{
    // The guard is written out here because the answer is a text, which registeredCall cannot
    // return. An empty text tells the caller that no call was attempted.
    if (!validateRegistration())
        return QString();
    QString completed = address;
    if (!address.startsWith(SIP)) {
        const rt::Value realm = configuration()->field(NgnConfiguration::NETWORK_REALM);
        completed = SIP + address + u'@' + (realm.isNullish() ? QString() : realm.toString());
    }
    return callText(QStringLiteral("makeCall"), {completed, first, second});
}

bool NgnContext::acceptCall(const QString& session)
{
    return registeredCall(QStringLiteral("acceptCall"), {session});
}

bool NgnContext::hangupCall(const QString& session)
{
    return registeredCall(QStringLiteral("hangupCall"), {session});
}

bool NgnContext::startVideo(const QString& session, const rt::Value& options)
{
    if (!validateRegistration())
        return false;
    // With no options both "consumer" and "producer" are true. Options given replace this default
    // as a whole; a missing key is not filled in.
    const rt::Value shown = options.isNullish()
                                ? rt::Value(rt::PlainObject::create({{QStringLiteral("consumer"), rt::Value(true)},
                                                                     {QStringLiteral("producer"), rt::Value(true)}}))
                                : options;
    // The options cross as JSON text here, unlike those of the message calls, which are handed
    // over as an object.
    return callTruth(QStringLiteral("startVideo"), {session, jsonOf(shown)});
}

bool NgnContext::stopVideo(const QString& session)
{
    return registeredCall(QStringLiteral("stopVideo"), {session});
}

double NgnContext::getVideoConsumerFrameBuffer(const QString& session, const std::shared_ptr<rt::ByteArray>& buffer,
                                               double number)
{
    // The frame calls skip the guards: each is a single native call, with no registration query
    // per frame and no attempt to start the stack. The buffer is passed as the object itself, not
    // as text.
    return callNumber(QStringLiteral("getVideoConsumerFrameBuffer"), {session, buffer, number});
}

double NgnContext::getVideoProducerFrameBuffer(const QString& session, const std::shared_ptr<rt::ByteArray>& buffer,
                                               double number)
{
    return callNumber(QStringLiteral("getVideoProducerFrameBuffer"), {session, buffer, number});
}

bool NgnContext::setMute(const QString& session, bool on)
{
    return registeredCall(QStringLiteral("setMute"), {session, on});
}

bool NgnContext::isMuted(const QString& session)
{
    return registeredCall(QStringLiteral("isMuted"), {session});
}

bool NgnContext::setAudioSpeakerEnabled(const QString& session, bool on)
{
    return registeredCall(QStringLiteral("setAudioSpeakerEnabled"), {session, on});
}

bool NgnContext::isAudioSpeakerEnabled(const QString& session)
{
    return registeredCall(QStringLiteral("isAudioSpeakerEnabled"), {session});
}

bool NgnContext::toggleCamera(const QString& session)
{
    return registeredCall(QStringLiteral("toggleCamera"), {session});
}

// --- Messages and presence

bool NgnContext::sendTextMessage(const QString& destination, const QString& text, const QString& contentType,
                                 const rt::Value& options)
{
    // Missing options become an empty object, so the native function receives an object in that
    // place rather than null.
    return registeredCall(QStringLiteral("sendTextMessage"), {destination, text, contentType, objectOf(options)});
}

bool NgnContext::sendBinaryMessage(const QString& destination, const std::shared_ptr<rt::ByteArray>& bytes,
                                   const QString& contentType, const rt::Value& options)
{
    return registeredCall(QStringLiteral("sendBinaryMessage"), {destination, bytes, contentType, objectOf(options)});
}

bool NgnContext::publishPresence()
{
    // The presence calls check only that the stack runs, not that the identity is registered;
    // whether that is enough is left to the native answer.
    return stackCall(QStringLiteral("publishPresence"));
}

bool NgnContext::unpublishPresence()
{
    return stackCall(QStringLiteral("unpublishPresence"));
}

bool NgnContext::isPresencePublished()
{
    return stackCall(QStringLiteral("isPresencePublished"));
}

bool NgnContext::subscribePresence()
{
    return stackCall(QStringLiteral("subscribePresence"));
}

bool NgnContext::unsubscribePresence()
{
    return stackCall(QStringLiteral("unsubscribePresence"));
}

bool NgnContext::isPresenceSubscribed()
{
    return stackCall(QStringLiteral("isPresenceSubscribed"));
}

// --- Events

rt::EventPtr NgnContext::createEvent(const QString& type, const rt::Value& data, const rt::Value& context, bool bubbles,
                                     bool cancelable)
{
    // Each known type gets its own event class, built from the same five arguments, so listeners
    // can rely on the class that belongs to the type. The comparison is exact.
    if (type == ev::NativeEvent::NATIVE)
        return rt::makeEvent<ev::NativeEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::NativeContactEvent::NATIVE_CONTACT)
        return rt::makeEvent<ev::NativeContactEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::NetworkEvent::NETWORK)
        return rt::makeEvent<ev::NetworkEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::StackEvent::STACK)
        return rt::makeEvent<ev::StackEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::RegistrationEvent::REGISTRATION)
        return rt::makeEvent<ev::RegistrationEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::InviteEvent::INVITE)
        return rt::makeEvent<ev::InviteEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::MessageEvent::MESSAGE)
        return rt::makeEvent<ev::MessageEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::PublicationEvent::PUBLICATION)
        return rt::makeEvent<ev::PublicationEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::SubscriptionEvent::SUBSCRIPTION)
        return rt::makeEvent<ev::SubscriptionEvent>(type, data, context, bubbles, cancelable);
    if (type == ev::CallbackEvent::CALLBACK)
        return rt::makeEvent<ev::CallbackEvent>(type, data, context, bubbles, cancelable);
    // Types not matched above fall back to the base class's event. A new native type needs a
    // branch here before listeners can receive it as a class of its own.
    return NativeExtensionContext::createEvent(type, data, context, bubbles, cancelable);
}

} // namespace os::device::extension::ngn
