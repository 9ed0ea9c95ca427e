#pragma once

#include "os/zarn/person/GetLoggedPersonAction.h"
#include "os/zarn/person/PersonService.h"
#include "rt/core/WeakRef.h"
#include "rt/events/EventDispatcher.h"

namespace os::kernel::notification {
class INotifier;
}

namespace qiv::vesk::controller {

class VeskApplicationController;

// Carries out the app's sign-in and sign-out. login(view) opens the
// application's login view (signed out) or the personal centre (signed
// in); after the security manager's sign-in, loginHandler registers the
// device for push and fetches the person record of the principal (a fetch
// under way is not started again). A fetched person is recorded with
// "saveLoginUserRecord", the view asked for opens, the login view closes and
// "userLogged" (an ActionEvent with the person) follows; no person signs the
// user out again and shows "登入失败,请重试", and so does a fault, without
// the sign-out. logout() records "saveLogoutUserRecord", signs out, and at
// once clears the person, the personal centre's lists and the chat's
// records, groups and address book, and returns to the first view.
//
// Push at sign-in: on iOS the stored device token is uploaded with the user
// name; on Android the push channel of the notification manager is
// configured from the application's `push`/`android` element, asked to
// connect without time-out and, 3000 ms later, subscribed to "vesk/" + the
// user name (quality of service 1, retained), with one "notification"
// listener however often this runs; every notification is shown titled
// "Vesk+". A user name holding a topic's wildcard or level characters ("+",
// "#", "/") or NUL is not subscribed, only logged. Failures leave push off.
//
// Lifetime: its app controller owns it and is seen weakly; it owns its
// person fetch, its record service and the login view it read once.
class VeskSecurityController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString USER_LOGGED = QStringLiteral("userLogged");
    static inline const QString LOGIN_RESULT = QStringLiteral("loginResult");
    static inline const QString LOGIN_FAILED = QStringLiteral("登入失败,请重试");
    static inline const QString LOGIN_FAILED_TITLE = QStringLiteral("提示");
    static inline const QString SAVE_LOGIN_USER_RECORD = QStringLiteral("saveLoginUserRecord");
    static inline const QString SAVE_LOGOUT_USER_RECORD = QStringLiteral("saveLogoutUserRecord");
    static inline const QString TOPIC_PREFIX = QStringLiteral("vesk/");
    static inline const QString NOTIFICATION_TITLE = QStringLiteral("Vesk+");
    static constexpr int SUBSCRIBE_DELAY = 3000;

    explicit VeskSecurityController(VeskApplicationController* owner = nullptr);

    const rt::Value& viewAfterLogin() const { return m_viewAfterLogin; }
    // The application's login view, read on first use (so that one the
    // application installs at its start is the one opened).
    const rt::Value& loginView() const;
    const os::zarn::person::GetLoggedPersonActionPtr& personFetch() const { return m_fetch; }

    void login(const rt::Value& view);
    void logout();
    // The event is not read.
    void loginHandler(const rt::EventPtr& event = nullptr);

    // A user record with the device's system word and IPv4 address, and the person's id.
    static rt::Value createUserRecord(const rt::Value& userId = rt::Value::null());
    // The principal's user name, "" without one.
    static QString userName();

private:
    // Empties the chat records, the groups and the address book.
    static void forgetChats();
    void personResultHandler(const rt::EventPtr& event);
    void personFaultHandler(const rt::EventPtr& event);
    void loginResultHandler(const rt::EventPtr& event);
    void registerPush();
    void registerAndroidPush();
    void subscribeHandler(const rt::EventPtr& event);
    void notificationHandler(const rt::EventPtr& event);
    std::shared_ptr<os::kernel::notification::INotifier> notifier() const;
    static void showLoginFailed();

    rt::WeakRef<VeskApplicationController> m_owner;
    rt::Value m_viewAfterLogin = rt::Value::null();
    mutable rt::Value m_loginView = rt::Value::null();
    os::zarn::person::GetLoggedPersonActionPtr m_fetch;
    os::zarn::person::PersonServicePtr m_records;
};

} // namespace qiv::vesk::controller
