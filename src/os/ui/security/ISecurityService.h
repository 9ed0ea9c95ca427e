#pragma once

#include "os/ui/rpc/IService.h"
#include "rt/xml/Xml.h"

namespace os::ui::security {

// The session's service: sign-in and sign-out over the remoting client's
// channel set, and the user-document calls of the server destination.
// Every call answers with an operation that completes later.
class ISecurityService : public virtual rpc::IService {
    RT_INTERFACE
public:
    virtual bool authenticated() const = 0;
    virtual void setAuthenticated(bool authenticated) = 0;
    virtual rpc::IOperationPtr login(const QString& classification, const QString& domain, const QString& username,
                                     const QString& password, const rt::Value& data = rt::Value::null()) = 0;
    virtual rpc::IOperationPtr logout() = 0;
    virtual rpc::IOperationPtr getUserXML(const QString& classification, const QString& domain, const QString& username,
                                          const rt::XmlPtr& xml) = 0;
    virtual rpc::IOperationPtr setUserXML(const QString& classification, const QString& domain, const QString& username,
                                          const rt::XmlPtr& xml) = 0;
    virtual rpc::IOperationPtr getUsersXML(const QString& classification, const QString& domain,
                                           const rt::XmlPtr& xml) = 0;
};

using ISecurityServicePtr = std::shared_ptr<ISecurityService>;

} // namespace os::ui::security
