#pragma once

#include "os/ui/rpc/IService.h"
#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::audit {

// The usage audit: records how the app is used and sends the records to
// "saveAudits" on "auditServiceRO".
//
// A screen report (dispatchViewOpenEvent, a plain object: `clientId`,
// `context`, `path`, `userId`, `domain`, `classification`, `type`,
// `startTime`) is raised as the ActionEvent "viewOpened" on the
// user-interface application controller, the app-wide event bus, where the
// audit hears it with every other report: each report after the first
// records the screen before it ("path": its path as `uri`, its context as
// text, the milliseconds spent on it as `during`, `endTime`). Every
// activation of the application records "launch" and sends the records;
// every "login" and "logout" of the security manager records itself.
//
// The records (plain objects with `clientId`, `userId`, `action`, `domain`,
// `classification`, a new `id`, `startTime`, `version`, `sendState` "0"
// and the path fields) wait on a stack that is persisted under "audits".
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
    // More waiting records than this make a new record start a send.
    static constexpr int MAX_WAITING = 50;

    AuditController();

    // Starts the audit for the installation's client record and loads the
    // waiting records (none when "audits" holds no list).
    void init(const rt::Value& client);
    const rt::Value& client() const { return m_client; }
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& userId) { m_userId = userId; }
    // The waiting records, oldest first.
    const rt::ArrayPtr& records() const { return m_stack; }
    bool sending() const { return m_sending; }

    // The path is the view's `name`; a null domain or classification is the
    // client's. A null view or a missing client raises an error, which the
    // screens swallow.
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
    rt::Value createRecord(const QString& action) const;
    void push(const rt::Value& record);
    void store();

    rt::Value m_client = rt::Value::null();
    rt::Value m_userId = rt::Value::null();
    rt::Value m_current = rt::Value::null();
    rt::ArrayPtr m_stack = rt::Array::create();
    bool m_sending = false;
    ui::rpc::IServicePtr m_service;
};

using AuditControllerPtr = std::shared_ptr<AuditController>;

} // namespace os::zarn::audit
