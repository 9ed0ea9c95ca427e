/*
 * Keeps the user document of the last sign-in and works out the user's rights from it on demand.
 * The security manager's login and logout events replace or drop the document and clear both
 * caches. The next read then rebuilds the permission list from the document, or fetches the roles
 * from the application controller's principal.
 */
#include "os/zarn/controller/UserController.h"

#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/XmlApplicationController.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/security/SecurityManager.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"
#include "rt/log/Logger.h"

namespace os::zarn::controller {

RT_DEFINE_CLASS(UserController, "os.zarn.controller::UserController", b)
{
    // The getters fill caches and so are not const, while a property reader receives a const
    // controller; hence the casts.
    b.base<rt::EventDispatcher>()
        .property("permissions", [](const UserController& c) { return const_cast<UserController&>(c).permissions(); })
        .property("roles", [](const UserController& c) { return const_cast<UserController&>(c).roles(); })
        .method("getPermissions", &UserController::getPermissions);
}

namespace {
// The user document a sign-in ended with: none after a fault.
rt::XmlPtr loginResultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<ui::event::ServiceEvent>(event);
    const auto operation = answer ? answer->operation() : nullptr;
    // Without an operation, or with a fault on it, there is no document, and the caller then
    // clears the one held before.
    if (!operation || !operation->fault().isNullish())
        return nullptr;
    const rt::Value result = operation->result();
    // The result may be a parsed document, passed on as it is, or its text, which is parsed below;
    // other kinds give null.
    if (const auto xml = result.as<rt::Xml>())
        return xml;
    if (!result.isPresentString())
        return nullptr;
    // Text that does not parse is logged and counts as no document, so the exception never reaches
    // the event dispatch.
    try {
        const rt::XmlPtr xml = rt::Xml::parse(result.stringValue());
        return xml && xml->isElement() ? xml : nullptr;
    } catch (const std::exception& error) {
        rt::Log::getLogger(QStringLiteral("os.zarn.controller.UserController"))
            .warn(QStringLiteral("the sign-in's user document does not parse: {0}"), QString::fromUtf8(error.what()));
        return nullptr;
    }
}
} // namespace

UserController::UserController()
{
    const auto security = ui::security::SecurityManager::getInstance();
    security->addEventListener(ui::security::SecurityManager::LOGIN, rt::Listener(this, &UserController::loginHandler));
    security->addEventListener(ui::security::SecurityManager::LOGOUT,
                               rt::Listener(this, &UserController::logoutHandler));
}

// Must follow each change of m_loginResult: permissionList() trusts its cache while a document is
// held.
void UserController::forget()
{
    m_permissions.reset();
    m_roles = rt::Value::null();
}

void UserController::loginHandler(const rt::EventPtr& event)
{
    m_loginResult = loginResultOf(event);
    forget();
}

void UserController::logoutHandler(const rt::EventPtr&)
{
    m_loginResult = nullptr;
    forget();
}

// The returned reference is good only until the next sign-in or sign-out, when forget() destroys
// the cached vector.
const std::vector<ui::security::PermissionPtr>& UserController::permissionList()
{
    static const std::vector<ui::security::PermissionPtr> none;
    if (!m_loginResult)
        return none;
    // An empty optional means "not read yet", an empty vector "read, none found", so a document
    // without permissions is walked only once.
    if (!m_permissions) {
        std::vector<ui::security::PermissionPtr> list;
        for (const rt::XmlPtr& element : m_loginResult->childNodes()) {
            if (!element->isElement() || element->localName() != QStringLiteral("permission"))
                continue;
            auto permission = rt::make<ui::security::Permission>();
            permission->setXML(element);
            list.push_back(std::move(permission));
        }
        m_permissions = std::move(list);
    }
    return *m_permissions;
}

rt::ArrayPtr UserController::permissions()
{
    const auto list = rt::Array::create();
    for (const auto& permission : permissionList())
        list->push(rt::toValue(permission));
    return list;
}

rt::ArrayPtr UserController::getPermissions(const QString& type)
{
    const auto list = rt::Array::create();
    for (const auto& permission : permissionList())
        if (permission->type() == type)
            list->push(rt::toValue(permission));
    return list;
}

rt::Value UserController::roles()
{
    // Only a non-null answer is held: while the principal or its roles are missing, each call asks
    // again.
    if (m_roles.isNullish()) {
        const auto app = ui::Surface::applicationController();
        const rt::Value principal = app ? app->principal() : rt::Value::null();
        if (!principal.isNullish())
            m_roles = principal.get(QStringLiteral("roles"));
    }
    return m_roles;
}

} // namespace os::zarn::controller
