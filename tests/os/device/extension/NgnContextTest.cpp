// The SIP/IMS stack context over a recording delegate: its guards, the
// completed call address, the video options, the typing of the stack's
// events and the configuration record with its JSON; and on Linux, where
// no line of the log holds a configured password.
#include "os/device/extension/ngn/NgnContext.h"

#include "ExtensionTestSupport.h"
#include "os/device/extension/ngn/NgnConfiguration.h"
#include "os/kernel/net/ngn/event/CallbackEvent.h"
#include "os/kernel/net/ngn/event/InviteEvent.h"
#include "os/kernel/net/ngn/event/MessageEvent.h"
#include "os/kernel/net/ngn/event/SubscriptionEvent.h"
#include "rt/amf/ByteArray.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/json/Json.h"
#include "rt/log/LogCapture.h"
#include "rt/loop/TestClock.h"

namespace {

using extensiontest::RecordingDelegate;
using os::device::extension::ngn::NgnConfiguration;
using os::device::extension::ngn::NgnContext;
namespace ev = os::kernel::net::ngn::event;

struct NgnContextTest : devicetest::DeviceTest {
    // The recording delegates have to be in place before NgnContext::instance() makes the context,
    // and last() then gives the delegate made for it. Clearing the calls drops those of the
    // set-up, so that a test sees just its own.
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("ios"));
        loadContext();
        extensiontest::useRecordingDelegates({QStringLiteral("os.device.extension.ngn.ios")});
        ngn = NgnContext::instance();
        native = RecordingDelegate::last();
        native->calls.clear();
    }
    // A private identity and a realm, and a stack that takes both.
    void configure()
    {
        ngn->configuration()->setField(NgnConfiguration::IDENTITY_IMPI, QStringLiteral("alice"));
        ngn->configuration()->setField(NgnConfiguration::NETWORK_REALM, QStringLiteral("realm"));
        // An answer is stored under the name of the call and serves until another one replaces it;
        // tests change single answers later without calling configure() again.
        native->answer(QStringLiteral("setConfiguration"), true);
        native->answer(QStringLiteral("startStack"), true);
    }
    // Cuts each recorded call at its first parenthesis and keeps the order, so "vibrate(1000)"
    // becomes "vibrate". Tests use it where the sequence matters and the arguments do not.
    QStringList callNames() const
    {
        QStringList out;
        for (const QString& call : native->calls)
            out << call.section(u'(', 0, 0);
        return out;
    }

    std::shared_ptr<NgnContext> ngn;
    // Borrowed from RecordingDelegate::last(), not owned. A test that resets the singletons must
    // not use it afterwards.
    RecordingDelegate* native = nullptr;
};

// With no private identity set the guards answer by themselves: false, or a null string for
// makeCall(). Not even setConfiguration is tried, which the empty list of calls shows.
TEST_F(NgnContextTest, WithoutAPrivateIdentityNothingReachesTheStack)
{
    EXPECT_EQ(NgnContext::instance(), ngn);
    EXPECT_EQ(native->type(), "ngn");
    EXPECT_EQ(native->extension(), "os.device.extension.ngn");
    EXPECT_FALSE(ngn->vibrate());
    EXPECT_FALSE(ngn->startStack());
    EXPECT_TRUE(ngn->makeCall(QStringLiteral("100")).isNull());
    EXPECT_TRUE(native->calls.isEmpty());
    EXPECT_FALSE(ngn->configured());
    EXPECT_FALSE(ngn->started());
}

TEST_F(NgnContextTest, GuardsConfigureAndStartOnDemandButNeverRegister)
{
    configure();
    QStringList changes;
    ngn->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                          rt::Listener::function([&changes](const rt::EventPtr& e) {
                              changes << std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString();
                          }));
    native->answer(QStringLiteral("vibrate"), true);
    // One call from outside becomes three on the stack, because neither the configuration nor the
    // start has happened yet. Each of the two steps that succeeds also fires a property change, in
    // the same order. The 1000 is the default argument of vibrate().
    EXPECT_TRUE(ngn->vibrate());
    EXPECT_EQ(callNames(), (QStringList{"setConfiguration", "startStack", "vibrate"}));
    EXPECT_EQ(native->calls.last(), "vibrate(1000)");
    EXPECT_EQ(changes, (QStringList{"configured", "started"}));

    // The registration is asked of the stack; while it is not there, no own call.
    native->calls.clear();
    native->answer(QStringLiteral("isIdentityRegistered"), false);
    // The stack is already configured and started, so those steps are not repeated. Two guarded
    // calls give two queries, which shows that the answer is not kept between calls, and a
    // negative one does not lead to an attempt to register.
    EXPECT_FALSE(ngn->setSpeakerEnabled());
    EXPECT_FALSE(ngn->startVideo(QStringLiteral("s1")));
    EXPECT_EQ(callNames(), (QStringList{"isIdentityRegistered", "isIdentityRegistered"}));

    // A refused configuration after an accepted one still answers true.
    native->answer(QStringLiteral("setConfiguration"), false);
    EXPECT_TRUE(ngn->setConfiguration());
    EXPECT_TRUE(ngn->configured());

    native->answer(QStringLiteral("stopStack"), true);
    EXPECT_TRUE(ngn->stopStack());
    EXPECT_FALSE(ngn->started());
    native->answer(QStringLiteral("stopStack"), false);
    EXPECT_FALSE(ngn->stopStack()) << "the stack's answer";
}

TEST_F(NgnContextTest, CallsCompleteTheirAddressAndVideoHasDefaultOptions)
{
    configure();
    native->answer(QStringLiteral("isIdentityRegistered"), true);
    native->answer(QStringLiteral("makeCall"), QStringLiteral("session-1"));
    // A bare address gets "sip:" in front and "@" with the realm behind it, while "sip:a@other"
    // goes out unchanged. The scheme is matched by case: "SIP:100" counts as bare and becomes
    // "sip:SIP:100@realm". The trailing false and true are the defaults of the parameters left
    // out.
    const struct {
        const char* address;
        const char* sent;
    } cases[] = {
        {"100", "makeCall(sip:100@realm,false,true)"},
        {"sip:a@other", "makeCall(sip:a@other,false,true)"},
        {"SIP:100", "makeCall(sip:SIP:100@realm,false,true)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ngn->makeCall(QString::fromLatin1(c.address)), "session-1");
        EXPECT_EQ(native->calls.last(), c.sent);
    }
    // Without options both directions are switched on. Options given by the caller replace the
    // default as a whole and are not merged with it, so {"producer":false} is sent without a
    // consumer key.
    ngn->startVideo(QStringLiteral("session-1"));
    EXPECT_EQ(native->calls.last(), R"(startVideo(session-1,{"consumer":true,"producer":true}))");
    ngn->startVideo(QStringLiteral("session-1"), rt::PlainObject::create({{"producer", false}}));
    EXPECT_EQ(native->calls.last(), R"(startVideo(session-1,{"producer":false}))");
}

TEST_F(NgnContextTest, TheStacksEventsArriveTyped)
{
    // Names and classes are paired by index, and the loop below runs to a fixed 10. A new event
    // type needs an entry in both arrays and a higher bound.
    const char* names[] = {"native", "nativeContact", "network",     "stack",        "registration",
                           "invite", "message",       "publication", "subscription", "callback"};
    const char* classes[] = {"NativeEvent",       "NativeContactEvent", "NetworkEvent", "StackEvent",
                             "RegistrationEvent", "InviteEvent",        "MessageEvent", "PublicationEvent",
                             "SubscriptionEvent", "CallbackEvent"};
    rt::EventPtr heard;
    const auto listen = [&](const QString& type) {
        ngn->addEventListener(type, rt::Listener::function([&heard](const rt::EventPtr& e) { heard = e; }));
    };
    for (int i = 0; i < 10; ++i) {
        const QString type = QString::fromLatin1(names[i]);
        listen(type);
        // The delegate reports a status whose text is a JSON envelope: "event" selects the type
        // and the class, "data" becomes the data of the event.
        native->status(QStringLiteral("event"),
                       QStringLiteral(R"({"event":"%1","data":{"type":"incoming","session":"s9"}})").arg(type));
        ASSERT_TRUE(heard) << names[i];
        // The variable still holds the event of the previous round, so from the second round on it
        // is this comparison, not the assertion above, that proves a new event came: no two rounds
        // expect the same class.
        EXPECT_EQ(std::dynamic_pointer_cast<rt::Object>(heard)->qualifiedClassName(),
                  QStringLiteral("os.kernel.net.ngn.event::") + classes[i]);
    }
    listen(QStringLiteral("invite"));
    native->status(QStringLiteral("event"), R"({"event":"invite","data":{"type":"incall","session":"s2"}})");
    const auto invite = std::dynamic_pointer_cast<ev::InviteEvent>(heard);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->inviteType(), ev::InviteEvent::INCALL);
    EXPECT_EQ(invite->session(), "s2");
    // A key that is absent from the data reads as an empty string.
    EXPECT_TRUE(invite->remoteUri().isEmpty());

    // A name outside the ten still reaches its listeners, as a plain DataEvent, and its data need
    // not be an object.
    listen(QStringLiteral("other"));
    native->status(QStringLiteral("event"), R"({"event":"other","data":1})");
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Object>(heard)->qualifiedClassName(), "os.kernel.event::DataEvent");
}

TEST_F(NgnContextTest, TypedPropertiesReadTheDataAndEmptyWhenItIsNoObject)
{
    // The height is given as the string "5" and still reads as the number 5: the getters convert
    // what they find.
    const auto frame = rt::makeEvent<ev::CallbackEvent>(
        ev::CallbackEvent::CALLBACK,
        rt::Json::parse(R"({"type":"video","session":"s","size":12,"index":3,"width":4,"height":"5"})"));
    EXPECT_EQ(frame->callbackType(), ev::CallbackEvent::VIDEO);
    EXPECT_EQ(frame->size(), 12);
    EXPECT_EQ(frame->index(), 3);
    EXPECT_EQ(frame->width(), 4);
    EXPECT_EQ(frame->height(), 5);

    // Data that is null, text or a number has no keys to read, so strings come back empty and
    // numbers as 0. Writing has to work all the same: setSession() gives the event a record to
    // hold the value, and the getter then reads it from there.
    for (const rt::Value& data : {rt::Value::null(), rt::Value(QStringLiteral("text")), rt::Value(7)}) {
        const auto invite = rt::makeEvent<ev::InviteEvent>(ev::InviteEvent::INVITE, data);
        EXPECT_TRUE(invite->inviteType().isEmpty()) << data.toString().toStdString();
        EXPECT_EQ(rt::makeEvent<ev::CallbackEvent>(ev::CallbackEvent::CALLBACK, data)->width(), 0);
        invite->setSession(QStringLiteral("s3"));
        EXPECT_EQ(invite->session(), "s3") << "written into a record of its own";
    }

    // The content travels as Base64 text, "aGk=" being "hi". Text that cannot be decoded and a
    // value that is no string both give empty bytes with a warning. Null means there is no
    // content, so it gives empty bytes without one.
    rt::LogCapture logs(rt::LogLevel::Warn);
    const struct {
        rt::Value content;
        QByteArray bytes;
        bool warned;
    } cases[] = {
        {QStringLiteral("aGk="), "hi", false},
        {QStringLiteral("not base64!"), "", true},
        {rt::Value(5), "", true},
        {rt::Value::null(), "", false},
    };
    for (const auto& c : cases) {
        // Cleared in each round, so that a warning from an earlier case cannot count for this one.
        logs.clear();
        const auto message = rt::makeEvent<ev::MessageEvent>(
            ev::MessageEvent::MESSAGE, rt::PlainObject::create({{"contentType", "text"}, {"content", c.content}}));
        EXPECT_EQ(message->content()->data(), c.bytes) << c.content.toString().toStdString();
        EXPECT_EQ(!logs.messages().isEmpty(), c.warned) << c.content.toString().toStdString();
    }
    // Made without data, so setContent() also has to create the record it writes into. The bytes
    // 01 02 are stored as text: their bits split into the sextets 0, 16 and 8, which are A, Q and
    // I, and one = fills up the group.
    const auto subscription = rt::makeEvent<ev::SubscriptionEvent>(ev::SubscriptionEvent::SUBSCRIPTION);
    subscription->setContent(rt::ByteArray::create("\x01\x02"));
    EXPECT_EQ(subscription->data().get("content").toString(), "AQI=");
    EXPECT_EQ(subscription->content()->data(), QByteArray("\x01\x02"));
}

TEST_F(NgnContextTest, TheConfigurationsJsonCarriesDefaultsAndDerivedFields)
{
    NgnConfiguration record;
    record.setField(NgnConfiguration::IDENTITY_IMPI, QStringLiteral("alice"));
    record.setField(NgnConfiguration::NETWORK_REALM, QStringLiteral("example.org"));
    EXPECT_EQ(record.toJson(),
              R"({"IDENTITY_DISPLAY_NAME":"alice","IDENTITY_IMPU":"sip:alice@example.org","IDENTITY_IMPI":"alice",)"
              R"("IDENTITY_PASSWORD":null,"NETWORK_REALM":"example.org","NETWORK_PCSCF_HOST":"example.org",)"
              R"("NETWORK_PCSCF_PORT":8860,"NETWORK_TRANSPORT":"udp","NETWORK_USE_WIFI":true,"NETWORK_USE_3G":true,)"
              R"("NETWORK_USE_EARLY_IMS":true,"NETWORK_USE_SIGCOMP":false,"NETWORK_USE_KEEPAWAKE":true,)"
              R"("NATT_USE_ICE":true,"NATT_HACK_AOR":false,"NATT_USE_STUN_DISCO":false,"NATT_USE_STUN":false,)"
              R"("NATT_USE_STUN_FOR_ICE":true,"NATT_USE_TURN_FOR_ICE":true,"NATT_STUN_SERVER":"example.org",)"
              R"("NATT_STUN_PORT":3478,"NATT_STUN_USERNAME":null,"NATT_STUN_PASSWORD":null,"SECURITY_SRTP_MODE":0,)"
              R"("SECURITY_SRTP_TYPE":2})");

    // The STUN server falls back on the proxy host, and that on the realm. This is worked out on
    // reading: a host set now shows at once in the server that was never set.
    record.setField(NgnConfiguration::NETWORK_PCSCF_HOST, QStringLiteral("proxy.example.org"));
    EXPECT_EQ(record.field(NgnConfiguration::NATT_STUN_SERVER).toString(), "proxy.example.org");
    record.setField(NgnConfiguration::NATT_STUN_SERVER, QStringLiteral("stun.example.org"));
    EXPECT_EQ(record.field(NgnConfiguration::NATT_STUN_SERVER).toString(), "stun.example.org") << "a set value wins";
    // An empty string and null both count as not set. With the server and the host cleared in this
    // way, the fallback runs through to the realm again.
    record.setField(NgnConfiguration::NATT_STUN_SERVER, QString());
    record.setField(NgnConfiguration::NETWORK_PCSCF_HOST, rt::Value::null());
    EXPECT_EQ(record.field(NgnConfiguration::NATT_STUN_SERVER).toString(), "example.org") << "empty restores";
    // An address needs both the identity and the realm; without them the field is null, not a
    // fragment such as "sip:@".
    EXPECT_TRUE(NgnConfiguration().field(NgnConfiguration::IDENTITY_IMPU).isNull()) << "no sources, no address";

    // Read and written by name, as the registry offers them.
    record.writeProperty(QStringLiteral("NATT_STUN_PORT"), rt::Value(QStringLiteral("3479")));
    EXPECT_EQ(record.readProperty(QStringLiteral("NATT_STUN_PORT")).strictEquals(rt::Value(3479)), true);

    // What the context sends is that JSON.
    configure();
    ngn->setConfiguration();
    EXPECT_EQ(native->lastArgs.at(0).toString(), ngn->configuration()->toJson());
}

TEST_F(NgnContextTest, KeyConstantsNameThemselvesButFive)
{
// Pairs the identifier as written with the value of the constant: KEY(NETWORK_REALM) gives the
// text "NETWORK_REALM" and NgnConfiguration::NETWORK_REALM. A name that does not exist fails to
// compile.
#define KEY(name) std::pair<const char*, QString>(#name, NgnConfiguration::name)
    const std::pair<const char*, QString> own[] = {
        KEY(GENERAL_AUTOSTART),
        KEY(GENERAL_SHOW_WELCOME_SCREEN),
        KEY(GENERAL_FULL_SCREEN_VIDEO),
        KEY(GENERAL_USE_FFC),
        KEY(GENERAL_INTERCEPT_OUTGOING_CALLS),
        KEY(GENERAL_VIDEO_FLIP),
        KEY(GENERAL_AUDIO_PLAY_LEVEL),
        KEY(GENERAL_ENUM_DOMAIN),
        KEY(GENERAL_SEND_DEVICE_INFO),
        KEY(IDENTITY_DISPLAY_NAME),
        KEY(IDENTITY_IMPU),
        KEY(IDENTITY_IMPI),
        KEY(IDENTITY_PASSWORD),
        KEY(NETWORK_REGISTRATION_TIMEOUT),
        KEY(NETWORK_REALM),
        KEY(NETWORK_USE_WIFI),
        KEY(NETWORK_USE_3G),
        KEY(NETWORK_USE_EARLY_IMS),
        KEY(NETWORK_IP_VERSION),
        KEY(NETWORK_PCSCF_DISCOVERY_USE_DNS),
        KEY(NETWORK_PCSCF_DISCOVERY_USE_DHCP),
        KEY(NETWORK_PCSCF_HOST),
        KEY(NETWORK_PCSCF_PORT),
        KEY(NETWORK_USE_SIGCOMP),
        KEY(NETWORK_USE_KEEPAWAKE),
        KEY(NETWORK_TRANSPORT),
        KEY(NATT_HACK_AOR),
        KEY(NATT_HACK_AOR_TIMEOUT),
        KEY(NATT_USE_STUN),
        KEY(NATT_USE_STUN_FOR_ICE),
        KEY(NATT_USE_TURN_FOR_ICE),
        KEY(NATT_USE_ICE),
        KEY(NATT_USE_STUN_DISCO),
        KEY(NATT_STUN_SERVER),
        KEY(NATT_STUN_PORT),
        KEY(NATT_STUN_USERNAME),
        KEY(NATT_STUN_PASSWORD),
        KEY(QOS_PRECOND_BANDWIDTH),
        KEY(QOS_PRECOND_STRENGTH),
        KEY(QOS_PRECOND_TYPE),
        KEY(QOS_REFRESHER),
        KEY(QOS_SIP_CALLS_TIMEOUT),
        KEY(QOS_SIP_SESSIONS_TIMEOUT),
        KEY(QOS_USE_SESSION_TIMERS),
        KEY(MEDIA_PROFILE),
        KEY(MEDIA_PREFERRED_VIDEO_SIZE),
        KEY(MEDIA_VIDEO_USE_ZERO_ARTIFACTS),
        KEY(MEDIA_CODECS),
        KEY(MEDIA_CODEC_USE_OPUS),
        KEY(MEDIA_CODEC_USE_G722),
        KEY(MEDIA_CODEC_USE_G729AB),
        KEY(MEDIA_CODEC_USE_AMR_NB_OA),
        KEY(MEDIA_CODEC_USE_AMR_NB_BE),
        KEY(MEDIA_CODEC_USE_GSM),
        KEY(MEDIA_CODEC_USE_PCMA),
        KEY(MEDIA_CODEC_USE_PCMU),
        KEY(MEDIA_CODEC_USE_SPEEX_NB),
        KEY(MEDIA_CODEC_USE_SPEEX_WB),
        KEY(MEDIA_CODEC_USE_SPEEX_UWB),
        KEY(MEDIA_CODEC_USE_VP8),
        KEY(MEDIA_CODEC_USE_H263),
        KEY(MEDIA_CODEC_USE_H263P),
        KEY(MEDIA_CODEC_USE_H264BP),
        KEY(MEDIA_CODEC_USE_H264MP),
        KEY(MEDIA_CODEC_USE_THEORA),
        KEY(MEDIA_CODEC_USE_MP4VES),
        KEY(MEDIA_AUDIO_OPUS_MAXCAPTURERATE),
        KEY(MEDIA_AUDIO_OPUS_MAXPLAYBACKRATE),
        KEY(MEDIA_AUDIO_RESAMPLER_QUALITY),
        KEY(MEDIA_AUDIO_CONSUMER_GAIN),
        KEY(MEDIA_AUDIO_PRODUCER_GAIN),
        KEY(MEDIA_AUDIO_CONSUMER_ATTENUATION),
        KEY(MEDIA_AUDIO_PRODUCER_ATTENUATION),
        KEY(SECURITY_IMSAKA_AMF),
        KEY(SECURITY_IMSAKA_OPID),
        KEY(SECURITY_SSL_FILE_KEY_PRIV),
        KEY(SECURITY_SSL_FILE_KEY_PUB),
        KEY(SECURITY_SSL_FILE_KEY_CA),
        KEY(SECURITY_SRTP_MODE),
        KEY(SECURITY_SRTP_TYPE),
        KEY(XCAP_PASSWORD),
        KEY(XCAP_USERNAME),
        KEY(XCAP_ENABLED),
        KEY(XCAP_XCAP_ROOT),
        KEY(RCS_AVATAR_PATH),
        KEY(RCS_USE_BINARY_SMS),
        KEY(RCS_CONF_FACT),
        KEY(RCS_FREE_TEXT),
        KEY(RCS_HACK_SMS),
        KEY(RCS_USE_MSRP_FAILURE),
        KEY(RCS_USE_MSRP_SUCCESS),
        KEY(RCS_USE_MWI),
        KEY(RCS_USE_OMAFDR),
        KEY(RCS_USE_PARTIAL_PUB),
        KEY(RCS_USE_PRESENCE),
        KEY(RCS_USE_RLS),
        KEY(RCS_SMSC),
        KEY(RCS_STATUS),
        KEY(RCS_AUTO_ACCEPT_PAGER_MODE_IM),
    };
#undef KEY
    // The table has 99 entries, and the five constants checked below make 104. This counts the
    // table and not the class, so a key added to NgnConfiguration has to be entered here by hand
    // and the total raised.
    EXPECT_EQ(std::size(own) + 5, 104u);
    for (const auto& [name, value] : own)
        EXPECT_EQ(value, QString::fromLatin1(name));
    EXPECT_EQ(NgnConfiguration::PCSCF_DISCOVERY_DNS_SRV, "DNS_NAPTR_SRV");
    // Two names for one key: a value set through either of them is read through the other. The
    // same holds for the three H264BP constants below, which share the key of
    // MEDIA_CODEC_USE_H264BP.
    EXPECT_EQ(NgnConfiguration::NATT_USE_STUN_FOR_SIP, "NATT_USE_STUN");
    for (const QString& shared :
         {NgnConfiguration::MEDIA_CODEC_USE_H264BP10, NgnConfiguration::MEDIA_CODEC_USE_H264BP20,
          NgnConfiguration::MEDIA_CODEC_USE_H264BP30})
        EXPECT_EQ(shared, "MEDIA_CODEC_USE_H264BP");
}

TEST_F(NgnContextTest, OnLinuxTheStackFaultsAndNoLogLineHoldsAPassword)
{
    rt::TestClock clock;
    // The fixture has already made an iOS context. Without this reset instance() would return that
    // one, and the Linux platform loaded next would not be tested.
    rt::Singletons::resetAll();
    runOn(kerneltest::platform("linux"));
    loadContext();
    // Opened before the context is made, so that lines written while it is being created are
    // searched as well.
    rt::LogCapture logs;
    const auto onLinux = NgnContext::instance();
    QStringList faults;
    onLinux->addEventListener(QStringLiteral("fault"), rt::Listener::function([&faults](const rt::EventPtr& e) {
                                  faults << std::static_pointer_cast<rt::DataEvent>(e)->data().get("level").toString();
                              }));
    const auto record = onLinux->configuration();
    record->setField(NgnConfiguration::IDENTITY_IMPI, QStringLiteral("alice"));
    record->setField(NgnConfiguration::IDENTITY_PASSWORD, QStringLiteral("s3cret-1"));
    record->setField(NgnConfiguration::NATT_STUN_PASSWORD, QStringLiteral("s3cret-2"));
    EXPECT_FALSE(onLinux->vibrate());
    EXPECT_FALSE(onLinux->setConfiguration());
    // The calls have already answered false; their faults are read after the pending work has run.
    clock.runPending();
    // Both faults name setConfiguration. The first comes from vibrate(), whose guard tries to
    // configure and stops there, so neither startStack nor vibrate follows. The second comes from
    // the direct call.
    EXPECT_EQ(faults, (QStringList{"setConfiguration: no SIP/IMS stack on Linux",
                                   "setConfiguration: no SIP/IMS stack on Linux"}));
    EXPECT_FALSE(logs.contains(QStringLiteral("s3cret")));

    const QString shown = record->toString();
    EXPECT_FALSE(shown.contains(QStringLiteral("s3cret")));
    // The record has two text forms. toString() shows *** in place of a password and is the one
    // fit for a log line; toJson() keeps the real value because the stack needs it, and must not
    // be logged.
    EXPECT_TRUE(shown.contains(QStringLiteral(R"("IDENTITY_PASSWORD":"***")")));
    EXPECT_TRUE(shown.contains(QStringLiteral(R"("NATT_STUN_PASSWORD":"***")")));
    EXPECT_TRUE(record->toJson().contains(QStringLiteral("s3cret-1"))) << "the stack gets it as it is";
}

} // namespace
