/*
 * Sets out what the rest of the application may ask of the session. Sign-in and sign-out return
 * nothing, while the calls for user documents each return an operation through which the caller
 * follows that one request.
 */
#pragma once

#include "os/ui/rpc/IOperation.h"
#include "rt/core/Object.h"
#include "rt/xml/Xml.h"

namespace os::ui::security {

// The session as the application sees it: sign-in and sign-out, and the
// user document (which also carries the application model).
class ISecurityManager {
    RT_INTERFACE
public:
    virtual ~ISecurityManager() = default;
    virtual bool authenticated() const = 0;
    virtual void setAuthenticated(bool authenticated) = 0;
    // No operation comes back, so the caller has to learn the outcome in another way, such as the
    // authenticated state.
    virtual void login(const QString& classification, const QString& domain, const QString& username,
                       const QString& password, const rt::Value& data = rt::Value::null()) = 0;
    virtual void logout() = 0;
    virtual rpc::IOperationPtr getUserXML(const QString& classification, const QString& domain, const QString& username,
                                          const rt::Value& data = rt::Value::null()) = 0;
    // The document is required here, whereas the two reading calls can do without data.
    virtual rpc::IOperationPtr setUserXML(const QString& classification, const QString& domain, const QString& username,
                                          const rt::Value& data) = 0;
    virtual rpc::IOperationPtr getUsersXML(const QString& classification, const QString& domain,
                                           const rt::Value& data = rt::Value::null()) = 0;
};

} // namespace os::ui::security
