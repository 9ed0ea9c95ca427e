/*
 * Implements the role record: the base class reads the common part of the element, and the role
 * then fills its list of permissions from it.
 */
#include "os/ui/security/Role.h"

#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::security {

RT_DEFINE_CLASS(Role, "os.ui.security::Role", b)
{
    b.base<SecurityRecord>()
        .property("description", &Role::description, &Role::setDescription)
        .property("permissions", &Role::permissions);
}

Role::Role() = default;
Role::~Role() = default;

QString Role::classType() const
{
    return QStringLiteral("role");
}

void Role::setDescription(const QString& description)
{
    util::Changes::propertyChange(*this, m_description, description, QStringLiteral("description"));
}

void Role::unmarshal(const rt::XmlPtr& xml)
{
    SecurityRecord::unmarshal(xml);
    // A null element leaves the earlier permission list untouched, while the description is not
    // read in either case.
    if (xml)
        readList(xml, QStringLiteral("permissions"), QStringLiteral("permission"), m_permissions, QString());
}

} // namespace os::ui::security
