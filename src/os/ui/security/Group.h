#pragma once

#include "os/ui/security/Role.h"

namespace os::ui::security {

// A group of the security model: its roles, read (never written) from the
// `roles`/`role` elements of its element, made anew at every read, with
// "rolesChange" after each role is added.
class Group : public SecurityRecord {
    RT_OBJECT
public:
    static inline const QString ROLES_CHANGE = QStringLiteral("rolesChange");

    Group();
    ~Group() override;

    QString classType() const override;

    const std::vector<RolePtr>& roleList() const { return m_roles; }
    rt::Value roles() const { return listValue(m_roles); }

    void unmarshal(const rt::XmlPtr& xml) override;

private:
    std::vector<RolePtr> m_roles;
};

using GroupPtr = std::shared_ptr<Group>;

} // namespace os::ui::security
