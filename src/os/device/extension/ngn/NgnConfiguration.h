#pragma once

#include "rt/core/Object.h"

#include <array>

namespace os::device::extension::ngn {

// The configuration the SIP/IMS stack context hands the stack: 25 fields in
// a fixed order (identity, network and proxy, NAT traversal, media
// security), each sent under its own name in the JSON of "setConfiguration",
// null when it has no value. Four fields derive from others while they are
// empty (an empty text counts as empty): IDENTITY_DISPLAY_NAME from
// IDENTITY_IMPI, IDENTITY_IMPU as "sip:" IDENTITY_IMPI "@" NETWORK_REALM,
// NETWORK_PCSCF_HOST from NETWORK_REALM and NATT_STUN_SERVER from
// NETWORK_PCSCF_HOST; a value set wins, an empty one restores the
// derivation. A derivation whose sources are empty gives none.
//
// The two passwords are settings supplied at run time. The JSON carries
// them as they are, for the stack alone; the record's text form, which is
// what a log line or a trace would show, writes them as "***".
//
// The constants name the whole key vocabulary of the stack's configuration,
// most of which the record does not carry; each holds its own name, but
// for five that share a key with another or name a discovery value.
class NgnConfiguration : public rt::Object {
    RT_OBJECT
public:
    // General behaviour of the client.
    static inline const QString GENERAL_AUTOSTART = QStringLiteral("GENERAL_AUTOSTART");
    static inline const QString GENERAL_SHOW_WELCOME_SCREEN = QStringLiteral("GENERAL_SHOW_WELCOME_SCREEN");
    static inline const QString GENERAL_FULL_SCREEN_VIDEO = QStringLiteral("GENERAL_FULL_SCREEN_VIDEO");
    static inline const QString GENERAL_USE_FFC = QStringLiteral("GENERAL_USE_FFC");
    static inline const QString GENERAL_INTERCEPT_OUTGOING_CALLS = QStringLiteral("GENERAL_INTERCEPT_OUTGOING_CALLS");
    static inline const QString GENERAL_VIDEO_FLIP = QStringLiteral("GENERAL_VIDEO_FLIP");
    static inline const QString GENERAL_AUDIO_PLAY_LEVEL = QStringLiteral("GENERAL_AUDIO_PLAY_LEVEL");
    static inline const QString GENERAL_ENUM_DOMAIN = QStringLiteral("GENERAL_ENUM_DOMAIN");
    static inline const QString GENERAL_SEND_DEVICE_INFO = QStringLiteral("GENERAL_SEND_DEVICE_INFO");
    // Identity.
    static inline const QString IDENTITY_DISPLAY_NAME = QStringLiteral("IDENTITY_DISPLAY_NAME");
    static inline const QString IDENTITY_IMPU = QStringLiteral("IDENTITY_IMPU");
    static inline const QString IDENTITY_IMPI = QStringLiteral("IDENTITY_IMPI");
    static inline const QString IDENTITY_PASSWORD = QStringLiteral("IDENTITY_PASSWORD");
    // Network.
    static inline const QString NETWORK_REGISTRATION_TIMEOUT = QStringLiteral("NETWORK_REGISTRATION_TIMEOUT");
    static inline const QString NETWORK_REALM = QStringLiteral("NETWORK_REALM");
    static inline const QString NETWORK_USE_WIFI = QStringLiteral("NETWORK_USE_WIFI");
    static inline const QString NETWORK_USE_3G = QStringLiteral("NETWORK_USE_3G");
    static inline const QString NETWORK_USE_EARLY_IMS = QStringLiteral("NETWORK_USE_EARLY_IMS");
    static inline const QString NETWORK_IP_VERSION = QStringLiteral("NETWORK_IP_VERSION");
    static inline const QString NETWORK_PCSCF_DISCOVERY_USE_DNS = QStringLiteral("NETWORK_PCSCF_DISCOVERY_USE_DNS");
    static inline const QString NETWORK_PCSCF_DISCOVERY_USE_DHCP = QStringLiteral("NETWORK_PCSCF_DISCOVERY_USE_DHCP");
    static inline const QString NETWORK_PCSCF_HOST = QStringLiteral("NETWORK_PCSCF_HOST");
    static inline const QString NETWORK_PCSCF_PORT = QStringLiteral("NETWORK_PCSCF_PORT");
    static inline const QString NETWORK_USE_SIGCOMP = QStringLiteral("NETWORK_USE_SIGCOMP");
    static inline const QString NETWORK_USE_KEEPAWAKE = QStringLiteral("NETWORK_USE_KEEPAWAKE");
    static inline const QString NETWORK_TRANSPORT = QStringLiteral("NETWORK_TRANSPORT");
    // NAT traversal.
    static inline const QString NATT_HACK_AOR = QStringLiteral("NATT_HACK_AOR");
    static inline const QString NATT_HACK_AOR_TIMEOUT = QStringLiteral("NATT_HACK_AOR_TIMEOUT");
    static inline const QString NATT_USE_STUN = QStringLiteral("NATT_USE_STUN");
    static inline const QString NATT_USE_STUN_FOR_SIP = QStringLiteral("NATT_USE_STUN");
    static inline const QString NATT_USE_STUN_FOR_ICE = QStringLiteral("NATT_USE_STUN_FOR_ICE");
    static inline const QString NATT_USE_TURN_FOR_ICE = QStringLiteral("NATT_USE_TURN_FOR_ICE");
    static inline const QString NATT_USE_ICE = QStringLiteral("NATT_USE_ICE");
    static inline const QString NATT_USE_STUN_DISCO = QStringLiteral("NATT_USE_STUN_DISCO");
    static inline const QString NATT_STUN_SERVER = QStringLiteral("NATT_STUN_SERVER");
    static inline const QString NATT_STUN_PORT = QStringLiteral("NATT_STUN_PORT");
    static inline const QString NATT_STUN_USERNAME = QStringLiteral("NATT_STUN_USERNAME");
    static inline const QString NATT_STUN_PASSWORD = QStringLiteral("NATT_STUN_PASSWORD");
    // Quality of service and session timers.
    static inline const QString QOS_PRECOND_BANDWIDTH = QStringLiteral("QOS_PRECOND_BANDWIDTH");
    static inline const QString QOS_PRECOND_STRENGTH = QStringLiteral("QOS_PRECOND_STRENGTH");
    static inline const QString QOS_PRECOND_TYPE = QStringLiteral("QOS_PRECOND_TYPE");
    static inline const QString QOS_REFRESHER = QStringLiteral("QOS_REFRESHER");
    static inline const QString QOS_SIP_CALLS_TIMEOUT = QStringLiteral("QOS_SIP_CALLS_TIMEOUT");
    static inline const QString QOS_SIP_SESSIONS_TIMEOUT = QStringLiteral("QOS_SIP_SESSIONS_TIMEOUT");
    static inline const QString QOS_USE_SESSION_TIMERS = QStringLiteral("QOS_USE_SESSION_TIMERS");
    // Media.
    static inline const QString MEDIA_PROFILE = QStringLiteral("MEDIA_PROFILE");
    static inline const QString MEDIA_PREFERRED_VIDEO_SIZE = QStringLiteral("MEDIA_PREFERRED_VIDEO_SIZE");
    static inline const QString MEDIA_VIDEO_USE_ZERO_ARTIFACTS = QStringLiteral("MEDIA_VIDEO_USE_ZERO_ARTIFACTS");
    static inline const QString MEDIA_CODECS = QStringLiteral("MEDIA_CODECS");
    static inline const QString MEDIA_CODEC_USE_OPUS = QStringLiteral("MEDIA_CODEC_USE_OPUS");
    static inline const QString MEDIA_CODEC_USE_G722 = QStringLiteral("MEDIA_CODEC_USE_G722");
    static inline const QString MEDIA_CODEC_USE_G729AB = QStringLiteral("MEDIA_CODEC_USE_G729AB");
    static inline const QString MEDIA_CODEC_USE_AMR_NB_OA = QStringLiteral("MEDIA_CODEC_USE_AMR_NB_OA");
    static inline const QString MEDIA_CODEC_USE_AMR_NB_BE = QStringLiteral("MEDIA_CODEC_USE_AMR_NB_BE");
    static inline const QString MEDIA_CODEC_USE_GSM = QStringLiteral("MEDIA_CODEC_USE_GSM");
    static inline const QString MEDIA_CODEC_USE_PCMA = QStringLiteral("MEDIA_CODEC_USE_PCMA");
    static inline const QString MEDIA_CODEC_USE_PCMU = QStringLiteral("MEDIA_CODEC_USE_PCMU");
    static inline const QString MEDIA_CODEC_USE_SPEEX_NB = QStringLiteral("MEDIA_CODEC_USE_SPEEX_NB");
    static inline const QString MEDIA_CODEC_USE_SPEEX_WB = QStringLiteral("MEDIA_CODEC_USE_SPEEX_WB");
    static inline const QString MEDIA_CODEC_USE_SPEEX_UWB = QStringLiteral("MEDIA_CODEC_USE_SPEEX_UWB");
    static inline const QString MEDIA_CODEC_USE_VP8 = QStringLiteral("MEDIA_CODEC_USE_VP8");
    static inline const QString MEDIA_CODEC_USE_H263 = QStringLiteral("MEDIA_CODEC_USE_H263");
    static inline const QString MEDIA_CODEC_USE_H263P = QStringLiteral("MEDIA_CODEC_USE_H263P");
    static inline const QString MEDIA_CODEC_USE_H264BP = QStringLiteral("MEDIA_CODEC_USE_H264BP");
    static inline const QString MEDIA_CODEC_USE_H264MP = QStringLiteral("MEDIA_CODEC_USE_H264MP");
    static inline const QString MEDIA_CODEC_USE_H264BP10 = QStringLiteral("MEDIA_CODEC_USE_H264BP");
    static inline const QString MEDIA_CODEC_USE_H264BP20 = QStringLiteral("MEDIA_CODEC_USE_H264BP");
    static inline const QString MEDIA_CODEC_USE_H264BP30 = QStringLiteral("MEDIA_CODEC_USE_H264BP");
    static inline const QString MEDIA_CODEC_USE_THEORA = QStringLiteral("MEDIA_CODEC_USE_THEORA");
    static inline const QString MEDIA_CODEC_USE_MP4VES = QStringLiteral("MEDIA_CODEC_USE_MP4VES");
    static inline const QString MEDIA_AUDIO_OPUS_MAXCAPTURERATE = QStringLiteral("MEDIA_AUDIO_OPUS_MAXCAPTURERATE");
    static inline const QString MEDIA_AUDIO_OPUS_MAXPLAYBACKRATE = QStringLiteral("MEDIA_AUDIO_OPUS_MAXPLAYBACKRATE");
    static inline const QString MEDIA_AUDIO_RESAMPLER_QUALITY = QStringLiteral("MEDIA_AUDIO_RESAMPLER_QUALITY");
    static inline const QString MEDIA_AUDIO_CONSUMER_GAIN = QStringLiteral("MEDIA_AUDIO_CONSUMER_GAIN");
    static inline const QString MEDIA_AUDIO_PRODUCER_GAIN = QStringLiteral("MEDIA_AUDIO_PRODUCER_GAIN");
    static inline const QString MEDIA_AUDIO_CONSUMER_ATTENUATION = QStringLiteral("MEDIA_AUDIO_CONSUMER_ATTENUATION");
    static inline const QString MEDIA_AUDIO_PRODUCER_ATTENUATION = QStringLiteral("MEDIA_AUDIO_PRODUCER_ATTENUATION");
    // Security.
    static inline const QString SECURITY_IMSAKA_AMF = QStringLiteral("SECURITY_IMSAKA_AMF");
    static inline const QString SECURITY_IMSAKA_OPID = QStringLiteral("SECURITY_IMSAKA_OPID");
    static inline const QString SECURITY_SSL_FILE_KEY_PRIV = QStringLiteral("SECURITY_SSL_FILE_KEY_PRIV");
    static inline const QString SECURITY_SSL_FILE_KEY_PUB = QStringLiteral("SECURITY_SSL_FILE_KEY_PUB");
    static inline const QString SECURITY_SSL_FILE_KEY_CA = QStringLiteral("SECURITY_SSL_FILE_KEY_CA");
    static inline const QString SECURITY_SRTP_MODE = QStringLiteral("SECURITY_SRTP_MODE");
    static inline const QString SECURITY_SRTP_TYPE = QStringLiteral("SECURITY_SRTP_TYPE");
    // XCAP server.
    static inline const QString XCAP_PASSWORD = QStringLiteral("XCAP_PASSWORD");
    static inline const QString XCAP_USERNAME = QStringLiteral("XCAP_USERNAME");
    static inline const QString XCAP_ENABLED = QStringLiteral("XCAP_ENABLED");
    static inline const QString XCAP_XCAP_ROOT = QStringLiteral("XCAP_XCAP_ROOT");
    // Rich communication services.
    static inline const QString RCS_AVATAR_PATH = QStringLiteral("RCS_AVATAR_PATH");
    static inline const QString RCS_USE_BINARY_SMS = QStringLiteral("RCS_USE_BINARY_SMS");
    static inline const QString RCS_CONF_FACT = QStringLiteral("RCS_CONF_FACT");
    static inline const QString RCS_FREE_TEXT = QStringLiteral("RCS_FREE_TEXT");
    static inline const QString RCS_HACK_SMS = QStringLiteral("RCS_HACK_SMS");
    static inline const QString RCS_USE_MSRP_FAILURE = QStringLiteral("RCS_USE_MSRP_FAILURE");
    static inline const QString RCS_USE_MSRP_SUCCESS = QStringLiteral("RCS_USE_MSRP_SUCCESS");
    static inline const QString RCS_USE_MWI = QStringLiteral("RCS_USE_MWI");
    static inline const QString RCS_USE_OMAFDR = QStringLiteral("RCS_USE_OMAFDR");
    static inline const QString RCS_USE_PARTIAL_PUB = QStringLiteral("RCS_USE_PARTIAL_PUB");
    static inline const QString RCS_USE_PRESENCE = QStringLiteral("RCS_USE_PRESENCE");
    static inline const QString RCS_USE_RLS = QStringLiteral("RCS_USE_RLS");
    static inline const QString RCS_SMSC = QStringLiteral("RCS_SMSC");
    static inline const QString RCS_STATUS = QStringLiteral("RCS_STATUS");
    static inline const QString RCS_AUTO_ACCEPT_PAGER_MODE_IM = QStringLiteral("RCS_AUTO_ACCEPT_PAGER_MODE_IM");
    // P-CSCF discovery.
    static inline const QString PCSCF_DISCOVERY_DNS_SRV = QStringLiteral("DNS_NAPTR_SRV");

    static inline const QString MASK = QStringLiteral("***");
    static constexpr int FIELD_COUNT = 25;

    NgnConfiguration();
    ~NgnConfiguration() override;

    // The fields' names, in the order they are sent.
    static const std::array<QString, FIELD_COUNT>& fieldNames();

    // The field as read (a derived one answers from its sources while it is
    // empty); undefined for a name that is no field.
    rt::Value field(const QString& name) const;
    // Stores the value in the field's type (text, integer or truth value);
    // an absent value leaves the field without one. A name that is no field
    // is ignored.
    void setField(const QString& name, const rt::Value& value);

    // The fields as read, in order, as a record.
    rt::Value toObject() const;
    // The JSON text of toObject(): what the stack receives.
    QString toJson() const;
    // The JSON text with the passwords as "***".
    QString toString() const override;

private:
    rt::Value read(int index) const;

    std::array<rt::Value, FIELD_COUNT> m_values;
};

using NgnConfigurationPtr = std::shared_ptr<NgnConfiguration>;

} // namespace os::device::extension::ngn
