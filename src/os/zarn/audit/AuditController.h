#pragma once

#include "os/ui/rpc/IService.h"
#include "os/zarn/audit/AuditVO.h"
#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::audit {

// The usage audit: records how the app is used and sends the records to
// "saveAudits" on "auditServiceRO".
//
// A screen report (dispatchViewOpenEvent, a ViewDataVO: the screen's uri is
// the property of the path object that `pathMode` names, its `name` by
// default; the user is the signed-in principal's `name`, else the user id
// given) is raised as the ActionEvent "viewOpened" on the user-interface
// application controller, the app-wide event bus, where the audit hears it
// with every other report: each report after the first records the screen
// before it ("path": its uri, its context as text, the milliseconds spent
// on it as `during`, `endTime`). Every activation of the application
// records "launch" and sends the records; every "login" and "logout" of the
// security manager records itself.
//
// The records (AuditVO, kept as their plain records) wait on a stack that
// is persisted under "audits".
// While a send is out a new record is dropped; while more than 50 wait, a
// new record starts a send instead of being added. The server answers the
// ids of the records it stored, which leave the stack; a fault, or an
// answer naming none, leaves the stack to be sent at the next activation.
//
// Lifetime: the application modules' controller holds it as its
// `auditManager`; it hears the bus, the lifecycle and the security manager
// through member listeners, and a send under way holds its operation.
class AuditController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString VIEW_OPENED = QStringLiteral("viewOpened");
    static inline const QString AUDITS_KEY = QStringLiteral("audits");
    static inline const QString AUDIT_SERVICE = QStringLiteral("auditServiceRO");
    static inline const QString SAVE_AUDITS = QStringLiteral("saveAudits");
    static inline const QString LAUNCH = QStringLiteral("launch");
    static inline const QString PATH = QStringLiteral("path");
    static inline const QString LOGIN = QStringLiteral("login");
    static inline const QString LOGOUT = QStringLiteral("logout");
    // Declared kinds that nothing records.
    static inline const QString EXIT = QStringLiteral("exit");
    static inline const QString UPGRADE = QStringLiteral("upgrade");
    // The property of a reported path object that gives the screen's uri.
    static inline const QString PATH_MODE_NAME = QStringLiteral("name");
    static inline const QString PATH_MODE_URI = QStringLiteral("uri");
    static inline const QString PATH_MODE_VIEW = QStringLiteral("view");
    // More waiting records than this make a new record start a send.
    static constexpr int MAX_WAITING = 50;

    AuditController();

    // Starts the audit for the installation's client record and loads the
    // waiting records (none when "audits" holds no list).
    void init(const rt::Value& client);
    const rt::Value& client() const { return m_client; }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& userId) { m_userId = userId; }
    const QString& pathMode() const { return m_pathMode; }
    void setPathMode(const QString& pathMode) { m_pathMode = pathMode; }
    // The waiting records, oldest first.
    const rt::ArrayPtr& records() const { return m_stack; }
    bool sending() const { return m_sending; }

    // A null domain or classification is the client's. A null path object,
    // or a call before init, raises an error, which the screens swallow.
    void dispatchViewOpenEvent(const rt::Value& userId, const rt::Value& view, const rt::Value& context,
                               const rt::Value& domain = rt::Value::null(),
                               const rt::Value& classification = rt::Value::null(),
                               const rt::Value& type = rt::Value::null());
    // Sends every waiting record now.
    void sendAudits();

private:
    void viewOpenedHandler(const rt::EventPtr& event);
    void activateHandler(const rt::EventPtr& event);
    void loginHandler(const rt::EventPtr& event);
    void logoutHandler(const rt::EventPtr& event);
    void sentHandler(const rt::EventPtr& event);
    void sendFaultHandler(const rt::EventPtr& event);
    // A record of the kind with the fields every kind has.
    AuditVOPtr createRecord(const QString& action) const;
    void push(const AuditVOPtr& record);
    void store();

    rt::Value m_client = rt::Value::null();
    rt::Value m_userId = rt::Value::null();
    QString m_pathMode = PATH_MODE_NAME;
    rt::Value m_current = rt::Value::null();
    rt::ArrayPtr m_stack = rt::Array::create();
    bool m_sending = false;
    ui::rpc::IServicePtr m_service;
};

using AuditControllerPtr = std::shared_ptr<AuditController>;

} // namespace os::zarn::audit
