#pragma once

#include "os/zarn/audit/AuditController.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::controller {

// The application modules' controller, one per run beside the user-interface
// layer's application controller. At the first "applicationModelComplete"
// only (the model is applied again after every sign-in) it reads its
// settings and, in this order: runs its own version check against the
// user-interface application controller's version (when `checkVersion`),
// makes or loads the installation's client record and registers it, and,
// with a client and `useAudit`, starts the usage audit as `auditManager`.
//
// The client record (a plain object: `clientId`, `classification`,
// `domain`, `os`, `applicationName`, `version`, `registered`) is made once
// with a fresh id, each field from this controller's setting when set, else
// from the application controller or the device, stored under "client" in
// the persisted settings and sent by "registerClient" on "clientServiceRO";
// a stored record is registered again while its last registration failed.
//
// Lifetime: a singleton until exit (rt::Singletons). It hears the model
// completion on the top-level application, or on the application
// controller where no top-level application exists yet, through a member
// listener.
class ApplicationController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString CLIENT_KEY = QStringLiteral("client");
    static inline const QString CLIENT_SERVICE = QStringLiteral("clientServiceRO");
    static inline const QString REGISTER_CLIENT = QStringLiteral("registerClient");

    ApplicationController();
    static std::shared_ptr<ApplicationController> getInstance();

    // Announced as "propertyChange".
    bool checkVersion() const { return m_checkVersion; }
    void setCheckVersion(bool checkVersion);
    bool useAudit() const { return m_useAudit; }
    void setUseAudit(bool useAudit);
    // Unset (null) by default.
    const QString& classification() const { return m_classification; }
    void setClassification(const QString& classification) { m_classification = classification; }
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& domain) { m_domain = domain; }
    const QString& version() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }

    // Null until the audit starts; settable for tests.
    const audit::AuditControllerPtr& auditManager() const { return m_auditManager; }
    void setAuditManager(const audit::AuditControllerPtr& auditManager) { m_auditManager = auditManager; }
    // The client record, null before the model has completed.
    const rt::Value& client() const { return m_client; }

    void applicationModelCompleteHandler(const rt::EventPtr& event);

private:
    // The stored record, or a new one (stored); registered when it is not.
    rt::Value loadClient();
    void registerClient(const rt::Value& client);
    void registerResultHandler(const rt::EventPtr& event);
    void registerFaultHandler(const rt::EventPtr& event);
    void storeRegistered(bool registered);

    bool m_checkVersion = false;
    bool m_useAudit = true;
    QString m_classification;
    QString m_domain;
    QString m_version;
    bool m_modelCompleted = false;
    audit::AuditControllerPtr m_auditManager;
    rt::Value m_client = rt::Value::null();
};

using ApplicationControllerPtr = std::shared_ptr<ApplicationController>;

} // namespace os::zarn::controller
