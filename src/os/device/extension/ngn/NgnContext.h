#pragma once

#include "os/device/extension/NativeExtensionContext.h"
#include "os/device/extension/ngn/NgnConfiguration.h"

namespace rt {
class ByteArray;
}

namespace os::device::extension::ngn {

// The remote control of a native SIP/IMS stack (extension
// "os.device.extension.ngn", type "ngn"), reached through its shared
// instance: it hands the stack its configuration, starts and stops it,
// registers the identity, places and ends audio and video calls, plays tones
// and digits, fetches video frames, sends messages and handles presence.
//
// Each operation passes its guard before its one native call; a guard that
// fails makes it answer false (or no text) without calling the stack. The
// guards build on each other: the configuration (sent on its own once, when
// `configuration` names a private identity), the stack (started on demand)
// and the registration (asked of the stack, never started on demand:
// registerIdentity does that, its outcome arriving as a "registration"
// event). The stack's events reach listeners typed by their names
// (os.kernel.net.ngn.event), any other as a plain data event.
//
// What the stack is given may carry the configuration's passwords: nothing
// here writes a call's arguments to a log or a trace.
class NgnContext : public NativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString EXTENSION = QStringLiteral("os.device.extension.ngn");
    static inline const QString NGN = QStringLiteral("ngn");
    // Media types.
    static inline const QString NONE = QStringLiteral("none");
    static inline const QString AUDIO = QStringLiteral("audio");
    static inline const QString VIDEO = QStringLiteral("video");
    static inline const QString AUDIO_VIDEO = QStringLiteral("audioVideo");
    static inline const QString SMS = QStringLiteral("sms");
    static inline const QString CHAT = QStringLiteral("chat");
    static inline const QString FILE_TRANSFER = QStringLiteral("fileTransfer");
    static inline const QString MSRP = QStringLiteral("msrp");
    static inline const QString ALL = QStringLiteral("all");

    NgnContext();
    ~NgnContext() override;

    // The shared instance, made on first use.
    static std::shared_ptr<NgnContext> instance();

    // The stack has accepted a configuration (bindable; never goes back).
    bool configured() const { return m_configured; }
    // The stack has been started (bindable; follows startStack and stopStack).
    bool started() const { return m_started; }
    // Made with its defaults on first read. A new record (the bindable
    // `configuration`'s setter) reaches the stack only through setConfiguration.
    const NgnConfigurationPtr& configuration() const;
    void setConfigurationRecord(const NgnConfigurationPtr& configuration);

    bool validateConfiguration();
    bool validateStack();
    bool validateRegistration();

    // The record parsed from the stack's JSON answer; null when it answers no text.
    rt::Value getConfiguration();
    // Sends the JSON of the options (of `configuration` when none) with the
    // flag; an accepted one sets `configured`. Answers `configured`.
    bool setConfiguration(const rt::Value& options = rt::Value(), bool flag = true);
    bool startStack();
    bool stopStack();
    bool vibrate(int milliseconds = 1000);
    bool playRingTone();
    bool stopRingTone();
    bool playRingBackTone();
    bool stopRingBackTone();
    bool stopKeepAwakeSound();
    bool playKeepAwakeSoundLooping(bool on = true);
    bool setSpeakerEnabled(bool on = true);
    bool isSpeakerEnabled();
    bool playDtmf(int digit);
    bool registerIdentity();
    bool unregisterIdentity(bool flag = true);
    bool isIdentityRegistered();
    QString getRegistrationState();
    QString getSessionState(const QString& session);
    QString getMediaType(const QString& session);
    bool setMediaType(const QString& session, const QString& mediaType);
    // An address not beginning with "sip:" becomes "sip:" address "@" realm.
    // Answers the new call's session.
    QString makeCall(const QString& address, bool first = false, bool second = true);
    bool acceptCall(const QString& session);
    bool hangupCall(const QString& session);
    // Without options: {"consumer":true,"producer":true}.
    bool startVideo(const QString& session, const rt::Value& options = rt::Value());
    bool stopVideo(const QString& session);
    double getVideoConsumerFrameBuffer(const QString& session, const std::shared_ptr<rt::ByteArray>& buffer,
                                       double number);
    double getVideoProducerFrameBuffer(const QString& session, const std::shared_ptr<rt::ByteArray>& buffer,
                                       double number);
    bool setMute(const QString& session, bool on = true);
    bool isMuted(const QString& session);
    bool setAudioSpeakerEnabled(const QString& session, bool on = true);
    bool isAudioSpeakerEnabled(const QString& session);
    bool toggleCamera(const QString& session);
    bool sendTextMessage(const QString& destination, const QString& text, const QString& contentType,
                         const rt::Value& options = rt::Value());
    bool sendBinaryMessage(const QString& destination, const std::shared_ptr<rt::ByteArray>& bytes,
                           const QString& contentType, const rt::Value& options = rt::Value());
    bool publishPresence();
    bool unpublishPresence();
    bool isPresencePublished();
    bool subscribePresence();
    bool unsubscribePresence();
    bool isPresenceSubscribed();

protected:
    rt::EventPtr createEvent(const QString& type, const rt::Value& data = rt::Value::null(),
                             const rt::Value& context = rt::Value::null(), bool bubbles = false,
                             bool cancelable = false) override;

private:
    void setConfigured(bool configured);
    void setStarted(bool started);
    // The call when the stack is started / the identity registered; else false.
    bool stackCall(const QString& name, const rt::ValueList& args = {});
    bool registeredCall(const QString& name, const rt::ValueList& args = {});

    bool m_configured = false;
    bool m_started = false;
    mutable NgnConfigurationPtr m_configuration;
};

} // namespace os::device::extension::ngn
