/*
 * Signs users in and out and passes user documents to remote calls as XML text. Signing in encodes
 * the name and then takes one of two paths: offline it checks the stored verifier, online it asks
 * the server about the session, signs out an open one and logs in on the channel set. These steps
 * are chained through listeners, and one operation made at the start carries the final result or
 * fault to the caller. Both paths update the same flag, which answers for the session when no
 * network is named.
 */
#include "os/ui/security/SecurityService.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/net/INetworkManager.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/rpc/ServiceManager.h"
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"
#include "os/ui/security/SignInVerifier.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/Event.h"
#include "rt/remoting/Fault.h"
#include "rt/remoting/FaultEvent.h"
#include "rt/remoting/Responder.h"
#include "rt/remoting/ResultEvent.h"

#include <QUrl>

namespace os::ui::security {

RT_DEFINE_CLASS(SecurityService, "os.ui.security::SecurityService", b)
{
    b.base<rpc::Service>()
        .implements<ISecurityService>()
        .property("authenticated", &SecurityService::authenticated, &SecurityService::setAuthenticated)
        .method("isAuthenticated", &SecurityService::isAuthenticated)
        .method("logout", &SecurityService::logout);
}

namespace {

// A null document goes out as a null argument, not as empty text.
rt::Value xmlText(const rt::XmlPtr& xml)
{
    return xml ? rt::Value(xml->toXMLString()) : rt::Value::null();
}

// Unwraps the fault from its event, so that listeners of the operation get the fault itself; a
// notice of another kind is passed on as it came.
rt::Value faultOf(const rt::Value& notice)
{
    const auto event = notice.as<rt::remoting::FaultEvent>();
    return event ? rt::Value(event->fault()) : notice;
}

rt::Value resultOf(const rt::Value& notice)
{
    const auto event = notice.as<rt::remoting::ResultEvent>();
    return event ? event->result() : notice;
}

} // namespace

SecurityService::SecurityService(const rt::Value& owner) : Service(NAME, owner) {}

SecurityService::~SecurityService() = default;

// For "INT", "corp" and "anna" the text is INT:corp/anna and the result INT%3Acorp%2Fanna. The
// result is also the key of the offline verifier, so a change to this format leaves stored entries
// unreachable.
QString SecurityService::encodeSignInName(const QString& classification, const QString& domain, const QString& username)
{
    QString text;
    if (!classification.isEmpty())
        text += classification + QLatin1Char(':');
    text += domain;
    // The slash stays when just one side is filled: a lone user "anna" gives /anna, a lone domain
    // "corp" gives corp/. With both empty there is no slash.
    if (!domain.isEmpty() || !username.isEmpty())
        text += QLatin1Char('/');
    text += username;
    // encodeURIComponent: letters, digits and - _ . ! ~ * ' ( ) stay.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

bool SecurityService::isOnline()
{
    const auto networkManager = kernel::Kernel::networkManager();
    return networkManager && networkManager->network().toBoolean();
}

// Null when the remote factory is missing or of another kind; callers have to check.
rt::remoting::ChannelSetPtr SecurityService::channelSet()
{
    const auto factory = std::dynamic_pointer_cast<rpc::remoting::RemoteServiceFactory>(remoteFactory());
    return factory ? factory->getServiceChannelSet(selfService()) : nullptr;
}

bool SecurityService::authenticated() const
{
    // Online answers also set the flag, so the last known state carries over when the network goes
    // away.
    if (!isOnline())
        return m_authenticated;
    // The cast is needed because channelSet is not const. Online without a channel set this reads
    // as signed out, whatever the flag says.
    const auto set = const_cast<SecurityService*>(this)->channelSet();
    return set && set->authenticated();
}

rpc::IOperationPtr SecurityService::isAuthenticated()
{
    return invoke(QStringLiteral("isAuthenticated"));
}

rpc::IOperationPtr SecurityService::login(const QString& classification, const QString& domain, const QString& username,
                                          const QString& password, const rt::Value& data)
{
    // Made before the path is chosen, so the caller holds the same operation whether the answer
    // comes from the verifier, the session question, the sign-out or the sign-in.
    const rpc::IOperationPtr operation =
        createOperation(QStringLiteral("login"),
                        rt::Value(rt::make<rt::Array>(rt::ValueList{rt::Value(classification), rt::Value(domain),
                                                                    rt::Value(username), rt::Value(password), data})));
    // Encoded once for both paths: the name sent to the server is the one the verifier is stored
    // under, which lets a later offline sign-in find it.
    const QString signInName = encodeSignInName(classification, domain, username);
    if (!isOnline()) {
        loginOffline(operation, signInName, password);
        return operation;
    }
    const auto service = self();
    isAuthenticated()->addOperationListener(
        rt::Listener::function([service, operation, signInName, password](const rt::EventPtr& event) {
            const auto answer = std::static_pointer_cast<ui::event::ServiceEvent>(event);
            // With no open session the sign-out is skipped and the sign-in starts at once.
            if (!answer->result().toBoolean()) {
                service->m_authenticated = false;
                service->channelLogin(operation, signInName, password);
                return;
            }
            // An open session signs out before the new sign-in.
            service->m_authenticated = true;
            // The sign-in waits for the sign-out's result. If the sign-out faults, the sign-in is
            // not tried and its fault becomes the answer of the login operation.
            service->logout()->addOperationListener(
                rt::Listener::function([service, operation, signInName, password](const rt::EventPtr&) {
                    service->channelLogin(operation, signInName, password);
                }),
                rt::Listener::function([operation](const rt::EventPtr& fault) {
                    operation->dispatchFault(std::static_pointer_cast<ui::event::ServiceEvent>(fault)->fault());
                }));
        }),
        rt::Listener::function([operation](const rt::EventPtr& fault) {
            // When the session question itself fails, the login ends with that fault and the flag
            // stays as it was.
            operation->dispatchFault(std::static_pointer_cast<ui::event::ServiceEvent>(fault)->fault());
        }));
    return operation;
}

void SecurityService::channelLogin(const rpc::IOperationPtr& operation, const QString& signInName,
                                   const QString& password)
{
    const auto set = channelSet();
    // Answered with a fault here, since otherwise the login operation would stay without an
    // answer.
    if (!set) {
        operation->dispatchFault(
            rt::Value(rt::remoting::Fault::create(QStringLiteral("Client.Error.MessageSend"),
                                                  QStringLiteral("Send failed"), QStringLiteral("No channel set"))));
        return;
    }
    const auto service = self();
    set->login(signInName, password)
        ->addResponder(rt::remoting::Responder::create(
            [service, operation, signInName, password](const rt::Value& notice) {
                // The flag and the verifier are set before the result is dispatched, so a listener
                // that reacts to the sign-in already finds both updated. Whether the entry could
                // be written does not affect the result.
                service->m_authenticated = true;
                SignInVerifier::store(signInName, password);
                operation->dispatchResult(resultOf(notice));
            },
            [operation](const rt::Value& notice) { operation->dispatchFault(faultOf(notice)); }));
}

void SecurityService::loginOffline(const rpc::IOperationPtr& operation, const QString& signInName,
                                   const QString& password)
{
    // Success gives the result true, as no server answer exists to pass on. An unknown name and a
    // wrong password end in the same fault, so the caller cannot tell them apart.
    if (SignInVerifier::check(signInName, password)) {
        m_authenticated = true;
        operation->dispatchResult(rt::Value(true));
        return;
    }
    m_authenticated = false;
    operation->dispatchFault(rt::Value(rt::remoting::Fault::create(
        QStringLiteral("Client.Authentication"), BAD_CREDENTIALS, QStringLiteral("No offline sign-in matches."))));
}

rpc::IOperationPtr SecurityService::logout()
{
    const rpc::IOperationPtr operation = createOperation(QStringLiteral("logout"));
    // Offline, or without a channel set, there is nothing to send: the flag is cleared and the
    // operation succeeds with true.
    const auto set = isOnline() ? channelSet() : nullptr;
    if (!set) {
        m_authenticated = false;
        operation->dispatchResult(rt::Value(true));
        return operation;
    }
    const auto service = self();
    set->logout()->addResponder(rt::remoting::Responder::create(
        [service, operation](const rt::Value& notice) {
            // Cleared only once the server has confirmed; after a fault the flag keeps its value,
            // because the session may still be open.
            service->m_authenticated = false;
            operation->dispatchResult(resultOf(notice));
        },
        [operation](const rt::Value& notice) { operation->dispatchFault(faultOf(notice)); }));
    return operation;
}

rpc::IOperationPtr SecurityService::getUserXML(const QString& classification, const QString& domain,
                                               const QString& username, const rt::XmlPtr& xml)
{
    return invoke(QStringLiteral("getUserXML"),
                  {rt::Value(classification), rt::Value(domain), rt::Value(username), xmlText(xml)});
}

rpc::IOperationPtr SecurityService::setUserXML(const QString& classification, const QString& domain,
                                               const QString& username, const rt::XmlPtr& xml)
{
    return invoke(QStringLiteral("setUserXML"),
                  {rt::Value(classification), rt::Value(domain), rt::Value(username), xmlText(xml)});
}

rpc::IOperationPtr SecurityService::getUsersXML(const QString& classification, const QString& domain,
                                                const rt::XmlPtr& xml)
{
    return invoke(QStringLiteral("getUsersXML"), {rt::Value(classification), rt::Value(domain), xmlText(xml)});
}

} // namespace os::ui::security
