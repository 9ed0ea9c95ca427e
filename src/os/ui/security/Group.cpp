/*
 * Fills a group from its XML element: the common part is read by the base class, then the list of
 * roles.
 */
#include "os/ui/security/Group.h"

#include "rt/core/Class.h"

namespace os::ui::security {

RT_DEFINE_CLASS(Group, "os.ui.security::Group", b)
{
    b.base<SecurityRecord>().property("roles", &Group::roles);
}

Group::Group() = default;
Group::~Group() = default;

QString Group::classType() const
{
    return QStringLiteral("group");
}

void Group::unmarshal(const rt::XmlPtr& xml)
{
    SecurityRecord::unmarshal(xml);
    // A null element leaves the present roles as they are.
    if (xml)
        readList(xml, QStringLiteral("roles"), QStringLiteral("role"), m_roles, ROLES_CHANGE);
}

} // namespace os::ui::security
