#pragma once

#include "os/ui/security/Permission.h"

namespace os::ui::security {

// A role of the security model: its permissions, read (never written) from
// the `permissions`/`permission` elements of its element, made anew at every
// read; `description` is kept in memory only.
class Role : public SecurityRecord {
    RT_OBJECT
public:
    Role();
    ~Role() override;

    QString classType() const override;

    QString description() const { return m_description; }
    void setDescription(const QString& description);
    const std::vector<PermissionPtr>& permissionList() const { return m_permissions; }
    rt::Value permissions() const { return listValue(m_permissions); }

    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_description;
    std::vector<PermissionPtr> m_permissions;
};

using RolePtr = std::shared_ptr<Role>;

} // namespace os::ui::security
