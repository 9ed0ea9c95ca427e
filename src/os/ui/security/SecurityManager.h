#pragma once

#include "os/ui/security/ISecurityManager.h"
#include "os/ui/security/SecurityService.h"
#include "rt/events/EventDispatcher.h"

namespace os::ui::security {

// The process-wide session manager. It signs in and out through the
// security service and tells the rest of the system what happened, each as
// a ServiceEvent carrying the operation that ended:
//
// - "user": a getUserXML call ended (result: the user document);
// - "login": a sign-in ended; after a successful channel login it carries the
//   getUserXML operation ("user" comes first for the same reply), after a
//   failed one the login operation; an event with neither result nor fault
//   (dispatched by login forms) is a cancelled sign-in;
// - "logout": a sign-out ended.
//
// When the channel login succeeds but the user document does not come, the
// sign-in has failed as a whole: the manager forgets the signed-in state at
// once (the channel set's and the service's), ends the server session in
// the background, and only then dispatches "login" with the fault, so no
// listener sees a half-open session.
//
// The waiting overlay is held (counted) while a sign-in or sign-out runs and
// released on every path. It keeps no state of its own: `authenticated` is
// the service's.
//
// Lifetime: a singleton until exit (rt::Singletons); it holds its service.
class SecurityManager : public rt::EventDispatcher, public virtual ISecurityManager {
    RT_OBJECT
public:
    static inline const QString LOGIN = QStringLiteral("login");
    static inline const QString LOGOUT = QStringLiteral("logout");
    static inline const QString USER = QStringLiteral("user");

    SecurityManager();
    ~SecurityManager() override;

    static std::shared_ptr<SecurityManager> getInstance();

    // The service, made on first read.
    ISecurityServicePtr securityService() const;
    void setSecurityService(const ISecurityServicePtr& service) { m_service = service; }

    bool authenticated() const override;
    void setAuthenticated(bool authenticated) override;

    void login(const QString& classification, const QString& domain, const QString& username, const QString& password,
               const rt::Value& data = rt::Value::null()) override;
    void logout() override;
    rpc::IOperationPtr getUserXML(const QString& classification, const QString& domain, const QString& username,
                                  const rt::Value& data = rt::Value::null()) override;
    rpc::IOperationPtr setUserXML(const QString& classification, const QString& domain, const QString& username,
                                  const rt::Value& data) override;
    rpc::IOperationPtr getUsersXML(const QString& classification, const QString& domain,
                                   const rt::Value& data = rt::Value::null()) override;

    // The request envelope: a `user` element with, in this order,
    // `preference` and `acl` "true" (when asked), `classification`,
    // `domain` and `name` (when non-empty), `password` and `newPassword`
    // from a plain-object `data` (when allowed and non-empty), and an XML
    // `data` as its one child.
    static rt::XmlPtr createUserXML(bool preference, const QString& classification, const QString& domain,
                                    const QString& username, const rt::Value& data, bool objectData = false);

private:
    std::shared_ptr<SecurityManager> self() { return std::static_pointer_cast<SecurityManager>(shared_from_this()); }
    void dispatchFrom(const QString& type, const rt::EventPtr& ended, const rpc::IOperationPtr& operation);
    void abandonSignIn();

    mutable ISecurityServicePtr m_service;
};

using SecurityManagerPtr = std::shared_ptr<SecurityManager>;

} // namespace os::ui::security
