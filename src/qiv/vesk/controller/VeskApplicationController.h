#pragma once

#include "os/ui/media/IMediaPlayer.h"
#include "os/ui/mvc/controller/Controller.h"

namespace qiv::vesk::controller {

class VeskSecurityController;

// The app-wide controller of the signed-in person: every screen's login
// gate is `userPerson` (a person record as the server sends it, a
// TbPersonVO, or null); screens call login(view) while it is null. It runs
// sign-in and sign-out through its VeskSecurityController, asks once per
// sign-in for the push consent while the person has never answered, keeps
// the global audio state that the player screens report, and gives the
// base addresses of the file server and of the app's pages.
//
// Events: "userPersonChange" on every assignment of `userPerson` (the same
// value included); "playStatusChanged" (an ActionEvent with "playing" or
// "paused") and then "propertyChange" on every change of `playing`;
// "propertyChange" on a change of `playURL` or `currentPlayerMeta`;
// "userAutoLogin", dispatched on it by the home screen after a sign-in
// without fault, which it answers with the security controller's
// loginHandler.
//
// Lifetime: a singleton until exit (rt::Singletons); it owns its security
// controller and holds the audio player bar installed on it and the
// player it plays through.
class VeskApplicationController : public os::ui::mvc::controller::Controller {
    RT_OBJECT
public:
    static inline const QString USER_PERSON_CHANGE = QStringLiteral("userPersonChange");
    static inline const QString PLAY_STATUS_CHANGED = QStringLiteral("playStatusChanged");
    static inline const QString USER_AUTO_LOGIN = QStringLiteral("userAutoLogin");
    static inline const QString CONSENT_QUESTION = QStringLiteral("您是否同意接受应用推送的信息?");
    static inline const QString CONSENT_TITLE = QStringLiteral("提醒");
    static inline const QString CONSENT_TOAST = QStringLiteral("您可以在个人中心中更改信息推送设置");
    static inline const QString SAVE_PERSON_NOTIFY = QStringLiteral("savePersonNotify");
    static inline const QString SAVE_APPLICATION_OPEN_RECORD = QStringLiteral("saveApplicationOpenRecord");
    // The file server and the app's pages, when the server setting names no port.
    static constexpr int DEFAULT_PORT = 2391;

    VeskApplicationController();
    ~VeskApplicationController() override;
    static std::shared_ptr<VeskApplicationController> getInstance();

    const std::shared_ptr<VeskSecurityController>& securityController() const { return m_security; }

    const rt::Value& userPerson() const { return m_userPerson; }
    void setUserPerson(const rt::Value& person);

    // scheme://host:port + "/file" and + "/vesk": the scheme (http, or https
    // when the server says so), host and port of the application server
    // setting, 2391 when it names no port, localhost when there is none.
    QString fileServer() const;
    QString hostName() const;

    bool playing() const { return m_playing; }
    void setPlaying(bool playing);
    const QString& playURL() const { return m_playURL; }
    void setPlayURL(const QString& url);
    const rt::Value& currentPlayerMeta() const { return m_currentPlayerMeta; }
    void setCurrentPlayerMeta(const rt::Value& meta);
    // The global player bar that mirrors the three values above, or null.
    const rt::Value& audioPlayerDisplay() const { return m_audioPlayerDisplay; }
    void setAudioPlayerDisplay(const rt::Value& display) { m_audioPlayerDisplay = display; }
    // The app-wide player: the media manager's getMediaPlayer(), taken on
    // first read and kept.
    const os::ui::media::IMediaPlayerPtr& mediaPlayer() const;
    // Plays through `mediaPlayer`; the player screens report what plays
    // through `playing`, `playURL` and `currentPlayerMeta`.
    void play(const rt::Value& source = rt::Value::null(), const rt::Value& metadata = rt::Value::null());

    void login(const rt::Value& view);
    void logout();
    // "/" + the application's name + "/" + the signed-in person's `owner`
    // (one path component, rt::ApplicationStorage::pathComponent), or "others".
    QString getUserDirectory() const;
    void openOrCloseGlobalAudioPlayer();
    void saveApplicationOpenRecord();

    void userLoggedHandler(const rt::EventPtr& event);
    void userAutoLoginHandler(const rt::EventPtr& event);

private:
    void consentHandler(const rt::EventPtr& event);
    // The mirrored value on the player bar, when one is installed.
    void mirror(const QString& property, const rt::Value& value);
    QString baseAddress(const QString& path) const;

    std::shared_ptr<VeskSecurityController> m_security;
    rt::Value m_userPerson = rt::Value::null();
    bool m_playing = false;
    QString m_playURL;
    rt::Value m_currentPlayerMeta = rt::Value::null();
    rt::Value m_audioPlayerDisplay = rt::Value::null();
    mutable os::ui::media::IMediaPlayerPtr m_mediaPlayer;
};

using VeskApplicationControllerPtr = std::shared_ptr<VeskApplicationController>;

} // namespace qiv::vesk::controller
