#pragma once

#include "os/zarn/audit/AuditController.h"
#include "os/zarn/controller/ApplicationUpdater.h"
#include "os/zarn/controller/ClientController.h"
#include "os/zarn/controller/UserController.h"
#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"

namespace os::zarn::controller {

// The application modules' controller, one per run beside the user-interface
// layer's application controller. At the first "applicationModelComplete"
// only (the model is applied again after every sign-in) it runs, in this
// order: its own version check against the user-interface application
// controller's version (when `checkVersion`), the client record (read from
// its client controller, which registers it when needed, whatever
// `useAudit` says) and, with `useAudit`, the usage audit as `auditManager`.
// The client controller's settings are this controller's where set (an
// empty text is unset), else the user-interface application controller's.
//
// `navigations` is the menu ("/menu" of the application model) that the
// signed-in user may open: everything for an "admin", else each child entry
// that one "navigation" permission names (one permission admits one child),
// and only the top-level entries left with children. The menu is filtered
// on a copy (the metamodel's cached list stays whole) and made again after
// every sign-in and sign-out.
//
// Lifetime: a singleton until exit (rt::Singletons). It owns its user and
// client controllers, the audit, and the updater while its question may be
// open; it hears the model completion on the top-level application (or on
// the application controller where none exists yet) and the security
// manager through member listeners.
class ApplicationController : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString MENU = QStringLiteral("/menu");
    static inline const QString ADMIN = QStringLiteral("admin");
    static inline const QString NAVIGATION_PERMISSION = QStringLiteral("navigation");

    ApplicationController();
    static std::shared_ptr<ApplicationController> getInstance();

    // Announced as "propertyChange".
    bool checkVersion() const { return m_checkVersion; }
    void setCheckVersion(bool checkVersion);
    bool useAudit() const { return m_useAudit; }
    void setUseAudit(bool useAudit);
    const rt::Value& userId() const { return m_userId; }
    void setUserId(const rt::Value& userId);
    // Unset (null) by default.
    const QString& classification() const { return m_classification; }
    void setClassification(const QString& classification) { m_classification = classification; }
    const QString& domain() const { return m_domain; }
    void setDomain(const QString& domain) { m_domain = domain; }
    const QString& version() const { return m_version; }
    void setVersion(const QString& version) { m_version = version; }
    const QString& applicationName() const { return m_applicationName; }
    void setApplicationName(const QString& applicationName) { m_applicationName = applicationName; }
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    // The running system's word and application until set; held once read.
    // One pair with the client controller's, which the record is made of.
    const QString& os() const { return m_clientController->os(); }
    void setOs(const QString& os) { m_clientController->setOs(os); }
    const rt::Value& application() const { return m_clientController->application(); }
    void setApplication(const rt::Value& application) { m_clientController->setApplication(application); }

    const UserControllerPtr& userController() const { return m_userController; }
    // Null until the audit starts; settable for tests.
    const audit::AuditControllerPtr& auditManager() const { return m_auditManager; }
    void setAuditManager(const audit::AuditControllerPtr& auditManager) { m_auditManager = auditManager; }
    // The client controller's record, made (and registered) on the first read.
    const ClientVOPtr& client() const { return m_clientController->client(); }
    // The menu the signed-in user may open; made on the first read after
    // each sign-in or sign-out.
    rt::ArrayPtr navigations();

    void applicationModelCompleteHandler(const rt::EventPtr& event);

private:
    void configureClientController();
    void signInChangeHandler(const rt::EventPtr& event);
    rt::ArrayPtr filterMenu(const rt::ArrayPtr& menu);

    bool m_checkVersion = false;
    bool m_useAudit = true;
    rt::Value m_userId = rt::Value::null();
    QString m_classification;
    QString m_domain;
    QString m_version;
    QString m_applicationName;
    QString m_type;
    bool m_modelCompleted = false;
    UserControllerPtr m_userController;
    ClientControllerPtr m_clientController;
    ApplicationUpdaterPtr m_updater;
    audit::AuditControllerPtr m_auditManager;
    rt::ArrayPtr m_navigations;
};

using ApplicationControllerPtr = std::shared_ptr<ApplicationController>;

} // namespace os::zarn::controller
