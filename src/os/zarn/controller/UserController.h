#pragma once

#include "os/ui/security/Permission.h"
#include "rt/core/Array.h"
#include "rt/events/EventDispatcher.h"
#include "rt/xml/Xml.h"

#include <optional>
#include <vector>

namespace os::zarn::controller {

// The signed-in user's rights, from the security manager's sign-ins. Each
// "login" keeps its result, the user document that the sign-in fetched (none
// after a failed sign-in); each "logout" drops it. `permissions` are the
// `permission` elements directly under that document, in document order;
// `roles` the signed-in principal's roles. Both are read on first use and
// held until the next sign-in or sign-out, so that a user never keeps the
// rights of the one before.
//
// It hears the security manager through member listeners (held weakly).
class UserController : public rt::EventDispatcher {
    RT_OBJECT
public:
    UserController();

    // The last sign-in's user document, or null.
    const rt::XmlPtr& loginResult() const { return m_loginResult; }
    // Empty without a sign-in result.
    const std::vector<ui::security::PermissionPtr>& permissionList();
    rt::ArrayPtr permissions();
    // A new list of the permissions of that type, in their order.
    rt::ArrayPtr getPermissions(const QString& type);
    // The principal's roles; null without a principal.
    rt::Value roles();

    void loginHandler(const rt::EventPtr& event);
    void logoutHandler(const rt::EventPtr& event);

private:
    void forget();

    rt::XmlPtr m_loginResult;
    std::optional<std::vector<ui::security::PermissionPtr>> m_permissions;
    rt::Value m_roles = rt::Value::null();
};

using UserControllerPtr = std::shared_ptr<UserController>;

} // namespace os::zarn::controller
