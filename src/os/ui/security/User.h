#pragma once

#include "os/ui/security/Group.h"

namespace os::ui::security {

// The signed-in principal, built anew from every user document: its `state`
// (an attribute), its roles and groups (read, never written, from
// `roles`/`role` and `groups`/`group`, "rolesChange" and "groupsChange"
// after each item). The `permission` and `application` elements directly
// under `user` belong to others and are no part of the record.
//
// It holds no password: a `password` attribute of a received element is
// deleted from the element the record keeps, and none is ever written.
// Code may attach further properties to it at run time.
class User : public SecurityRecord {
    RT_OBJECT
public:
    static inline const QString ROLES_CHANGE = QStringLiteral("rolesChange");
    static inline const QString GROUPS_CHANGE = QStringLiteral("groupsChange");

    User();
    ~User() override;

    QString classType() const override;

    QString state() const { return m_state; }
    void setState(const QString& state);
    const std::vector<RolePtr>& roleList() const { return m_roles; }
    rt::Value roles() const { return listValue(m_roles); }
    const std::vector<GroupPtr>& groupList() const { return m_groups; }
    rt::Value groups() const { return listValue(m_groups); }

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_state;
    std::vector<RolePtr> m_roles;
    std::vector<GroupPtr> m_groups;
};

using UserPtr = std::shared_ptr<User>;

} // namespace os::ui::security
