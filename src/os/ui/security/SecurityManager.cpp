/*
 * Runs sign-in and sign-out as asynchronous operations on one security service and turns each
 * outcome into a ServiceEvent. A sign-in has two steps, the service's login and then the fetch of
 * the user document, and "login" goes out when the second ends or as soon as the first fails.
 * getUserXML announces its own end with "user", whereas setUserXML and getUsersXML leave listening
 * to the caller. The listeners capture a shared pointer to the manager, which keeps it alive while
 * an operation still holds them.
 */
#include "os/ui/security/SecurityManager.h"

#include "os/ui/event/ServiceEvent.h"
#include "os/ui/util/XmlAttributes.h"
#include "os/ui/window/WaitingWindow.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "rt/log/Logger.h"

namespace os::ui::security {

using ui::event::ServiceEvent;
using window::WaitingWindow;

RT_DEFINE_CLASS(SecurityManager, "os.ui.security::SecurityManager", b)
{
    b.base<rt::EventDispatcher>()
        .implements<ISecurityManager>()
        .property("authenticated", &SecurityManager::authenticated, &SecurityManager::setAuthenticated)
        .method("logout", &SecurityManager::logout)
        .staticMethod("getInstance", [](const rt::ValueList&) { return rt::toValue(SecurityManager::getInstance()); });
}

namespace {

rt::Logger logger()
{
    return rt::Log::getLogger(QStringLiteral("SecurityManager"));
}

// Gives null for an event that is not a ServiceEvent, so the event dispatched from it then carries
// no operation.
rpc::IOperationPtr operationOf(const rt::EventPtr& event)
{
    const auto serviceEvent = std::dynamic_pointer_cast<ServiceEvent>(event);
    return serviceEvent ? serviceEvent->operation() : nullptr;
}

} // namespace

SecurityManager::SecurityManager() = default;
SecurityManager::~SecurityManager() = default;

std::shared_ptr<SecurityManager> SecurityManager::getInstance()
{
    static std::shared_ptr<SecurityManager> instance;
    if (!instance) {
        instance = rt::make<SecurityManager>();
        // The registered callback drops the instance; a call after that finds the pointer empty,
        // makes a new manager and registers the callback again.
        rt::Singletons::onCreated([] { instance.reset(); });
    }
    return instance;
}

ISecurityServicePtr SecurityManager::securityService() const
{
    // A service given through setSecurityService is used as it is; if null was set, the next read
    // makes a SecurityService. The member is mutable so that this const getter can fill it.
    if (!m_service)
        m_service = rt::make<SecurityService>();
    return m_service;
}

bool SecurityManager::authenticated() const
{
    return securityService()->authenticated();
}

void SecurityManager::setAuthenticated(bool authenticated)
{
    securityService()->setAuthenticated(authenticated);
}

// For example, preference true, an empty classification, domain "d", name "n" and null data give a
// user element with preference, acl, domain and name, and no child.
rt::XmlPtr SecurityManager::createUserXML(bool preference, const QString& classification, const QString& domain,
                                          const QString& username, const rt::Value& data, bool objectData)
{
    const rt::XmlPtr xml = rt::Xml::createElement(QStringLiteral("user"));
    if (preference) {
        xml->setAttribute(QStringLiteral("preference"), QStringLiteral("true"));
        xml->setAttribute(QStringLiteral("acl"), QStringLiteral("true"));
    }
    util::XmlAttributes::writeText(xml, QStringLiteral("classification"), classification);
    util::XmlAttributes::writeText(xml, QStringLiteral("domain"), domain);
    util::XmlAttributes::writeText(xml, QStringLiteral("name"), username);
    // XML data is appended whatever objectData says. A plain object is read only when objectData
    // is true, and only for the two members named below.
    if (const auto element = data.as<rt::Xml>()) {
        xml->appendChild(element);
    } else if (objectData) {
        if (const auto object = data.as<rt::PlainObject>()) {
            for (const QString& member : {QStringLiteral("password"), QStringLiteral("newPassword")}) {
                const rt::Value value = object->get(member);
                // A missing member is skipped before toString, so no text form of null ends up in
                // the request.
                if (!value.isNullish())
                    util::XmlAttributes::writeText(xml, member, value.toString());
            }
        }
    }
    return xml;
}

// Makes a new event of the given type instead of passing on the one that ended, copying its data
// and context. If that was not a ServiceEvent, both are null.
void SecurityManager::dispatchFrom(const QString& type, const rt::EventPtr& ended, const rpc::IOperationPtr& operation)
{
    const auto serviceEvent = std::dynamic_pointer_cast<ServiceEvent>(ended);
    dispatchEvent(rt::makeEvent<ServiceEvent>(type, serviceEvent ? serviceEvent->data() : rt::Value::null(),
                                              serviceEvent ? serviceEvent->context() : rt::Value::null(), operation));
}

// The local state is cleared first, without waiting for the server. The channel set is reached
// only when the service is a SecurityService that has one; any other service just has its flag
// cleared. This calls the service's logout and not the manager's, so no "logout" event follows and
// the overlay is not held.
void SecurityManager::abandonSignIn()
{
    const ISecurityServicePtr service = securityService();
    if (const auto concrete = std::dynamic_pointer_cast<SecurityService>(service))
        if (const auto set = concrete->channelSet())
            set->forgetSession();
    service->setAuthenticated(false);
    // The server session ends in the background; its answer changes nothing here.
    service->logout();
}

void SecurityManager::login(const QString& classification, const QString& domain, const QString& username,
                            const QString& password, const rt::Value& data)
{
    // Paired with one release in either listener below. The success path releases before asking
    // for the user document, so this hold covers the first step only.
    WaitingWindow::hold(QString(), true);
    const auto manager = self();
    const rpc::IOperationPtr operation = securityService()->login(classification, domain, username, password, data);
    operation->addOperationListener(
        rt::Listener::function([manager, classification, domain, username, data](const rt::EventPtr&) {
            WaitingWindow::release();
            // Set before the user document is requested, so listeners to "user" already find the
            // session authenticated.
            manager->setAuthenticated(true);
            const rpc::IOperationPtr user = manager->getUserXML(classification, domain, username, data);
            // getUserXML has already put its own listener on this operation, which is why "user"
            // precedes "login" for the same reply.
            user->addOperationListener(rt::Listener::function([manager](const rt::EventPtr& event) {
                                           manager->dispatchFrom(LOGIN, event, operationOf(event));
                                       }),
                                       rt::Listener::function([manager](const rt::EventPtr& event) {
                                           manager->abandonSignIn();
                                           manager->dispatchFrom(LOGIN, event, operationOf(event));
                                       }));
        }),
        rt::Listener::function([manager](const rt::EventPtr& event) {
            WaitingWindow::release();
            manager->dispatchFrom(LOGIN, event, operationOf(event));
        }));
}

void SecurityManager::logout()
{
    WaitingWindow::hold(QString(), false);
    const auto manager = self();
    securityService()->logout()->addOperationListener(rt::Listener::function([manager](const rt::EventPtr& event) {
                                                          WaitingWindow::release();
                                                          // Cleared before the dispatch, so listeners to
                                                          // "logout" read false. The failure path below leaves
                                                          // the flag alone, and since it dispatches the same
                                                          // event type, listeners must not take "logout" alone
                                                          // as proof that the session ended.
                                                          manager->setAuthenticated(false);
                                                          manager->dispatchFrom(LOGOUT, event, operationOf(event));
                                                      }),
                                                      rt::Listener::function([manager](const rt::EventPtr& event) {
                                                          WaitingWindow::release();
                                                          manager->dispatchFrom(LOGOUT, event, operationOf(event));
                                                      }));
}

rpc::IOperationPtr SecurityManager::getUserXML(const QString& classification, const QString& domain,
                                               const QString& username, const rt::Value& data)
{
    // objectData keeps its default of false, so password members of a plain-object data enter
    // neither this request nor the log line below.
    const rt::XmlPtr request = createUserXML(true, classification, domain, username, data);
    logger().info(QStringLiteral("SecurityManager.getUserXML: ") + request->toXMLString());
    const rpc::IOperationPtr operation = securityService()->getUserXML(classification, domain, username, request);
    const auto manager = self();
    const auto announce = rt::Listener::function(
        [manager](const rt::EventPtr& event) { manager->dispatchFrom(USER, event, operationOf(event)); });
    // One listener serves both result and fault, so "user" is dispatched either way; the returned
    // operation lets the caller add listeners of its own.
    operation->addOperationListener(announce, announce);
    return operation;
}

// Here objectData is true, so password and newPassword from a plain-object data go into the
// request.
rpc::IOperationPtr SecurityManager::setUserXML(const QString& classification, const QString& domain,
                                               const QString& username, const rt::Value& data)
{
    return securityService()->setUserXML(classification, domain, username,
                                         createUserXML(false, classification, domain, username, data, true));
}

rpc::IOperationPtr SecurityManager::getUsersXML(const QString& classification, const QString& domain,
                                                const rt::Value& data)
{
    // The empty user name leaves the name attribute out, so the request carries only the
    // classification and domain, plus any XML data.
    return securityService()->getUsersXML(classification, domain,
                                          createUserXML(false, classification, domain, QString(), data));
}

} // namespace os::ui::security
