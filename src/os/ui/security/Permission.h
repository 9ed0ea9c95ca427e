#pragma once

#include "os/ui/security/SecurityRecord.h"

namespace os::ui::security {

// A permission of the security model: the protected `object` (a navigation
// entry's name, for a permission of type "navigation") and the permitted
// `action`, both attributes; `description` is kept in memory only.
class Permission : public SecurityRecord {
    RT_OBJECT
public:
    Permission();
    ~Permission() override;

    QString classType() const override;

    QString object() const { return m_object; }
    void setObject(const QString& object);
    QString action() const { return m_action; }
    void setAction(const QString& action);
    QString description() const { return m_description; }
    void setDescription(const QString& description);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_object;
    QString m_action;
    QString m_description;
};

using PermissionPtr = std::shared_ptr<Permission>;

} // namespace os::ui::security
