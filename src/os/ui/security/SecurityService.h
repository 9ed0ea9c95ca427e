#pragma once

#include "os/ui/rpc/Service.h"
#include "os/ui/security/ISecurityService.h"
#include "rt/remoting/ChannelSet.h"

namespace os::ui::security {

// The service of the destination "securityService" ("securityServiceRO" on
// the server). Online (the network manager names a current network) it signs
// in and out with the remoting client's channel-set login and logout on the
// remote factory's service channel set, asking the server first whether the
// session is already signed in (and signing it out then); every successful
// online sign-in writes the name's offline verifier (SignInVerifier).
// Offline it checks the verifier and sends nothing.
//
// `authenticated` is the channel set's state online and the service's own
// flag offline; setting it sets the flag only. "login" and "logout"
// operations are carriers, never sent: the service dispatches their answer.
//
// Lifetime: as a Service; a sign-in under way is held by the requests it
// waits for.
class SecurityService : public rpc::Service, public virtual ISecurityService {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("securityService");
    // Part of the fault of an offline sign-in that does not verify (the
    // server's text for a wrong password, which sign-in screens look for).
    static inline const QString BAD_CREDENTIALS = QStringLiteral("Bad credentials");

    explicit SecurityService(const rt::Value& owner = rt::Value::null());
    ~SecurityService() override;

    // The sign-in name: the address text classification ":" domain "/" name
    // (each part only when there is one), percent-encoded as a URI component.
    static QString encodeSignInName(const QString& classification, const QString& domain, const QString& username);
    // A current network is named.
    static bool isOnline();

    bool authenticated() const override;
    void setAuthenticated(bool authenticated) override { m_authenticated = authenticated; }

    rpc::IOperationPtr isAuthenticated();
    rpc::IOperationPtr login(const QString& classification, const QString& domain, const QString& username,
                             const QString& password, const rt::Value& data = rt::Value::null()) override;
    rpc::IOperationPtr logout() override;
    rpc::IOperationPtr getUserXML(const QString& classification, const QString& domain, const QString& username,
                                  const rt::XmlPtr& xml) override;
    rpc::IOperationPtr setUserXML(const QString& classification, const QString& domain, const QString& username,
                                  const rt::XmlPtr& xml) override;
    rpc::IOperationPtr getUsersXML(const QString& classification, const QString& domain,
                                   const rt::XmlPtr& xml) override;

    // The channel set the service signs in on (none without a remote factory).
    rt::remoting::ChannelSetPtr channelSet();

private:
    std::shared_ptr<SecurityService> self() { return std::static_pointer_cast<SecurityService>(shared_from_this()); }
    void channelLogin(const rpc::IOperationPtr& operation, const QString& signInName, const QString& password);
    void loginOffline(const rpc::IOperationPtr& operation, const QString& signInName, const QString& password);

    bool m_authenticated = false;
};

using SecurityServicePtr = std::shared_ptr<SecurityService>;

} // namespace os::ui::security
