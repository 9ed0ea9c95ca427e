/*
 * Adds the state, roles and groups to what a security record reads. The base class goes first in
 * both directions, and the two lists are filled by the shared list reader, which announces each
 * added item.
 */
#include "os/ui/security/User.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::security {

using util::XmlAttributes;

RT_DEFINE_CLASS(User, "os.ui.security::User", b)
{
    b.base<SecurityRecord>()
        .dynamic()
        .property("state", &User::state, &User::setState)
        .property("roles", &User::roles)
        .property("groups", &User::groups);
}

namespace {
const QString STATE = QStringLiteral("state");
}

User::User() = default;
User::~User() = default;

QString User::classType() const
{
    return QStringLiteral("user");
}

void User::setState(const QString& state)
{
    util::Changes::propertyChange(*this, m_state, state, STATE);
}

void User::marshal(const rt::XmlPtr& xml)
{
    SecurityRecord::marshal(xml);
    XmlAttributes::writeText(xml, STATE, m_state);
}

void User::unmarshal(const rt::XmlPtr& xml)
{
    SecurityRecord::unmarshal(xml);
    // The lines below use the element directly, so a null one has to stop here; state, roles and
    // groups then stay as they were.
    if (!xml)
        return;
    setState(XmlAttributes::readText(xml, STATE));
    xml->removeAttribute(QStringLiteral("password"));
    // Roles come before groups, so a listener to the groups event finds the roles already
    // complete.
    readList(xml, QStringLiteral("roles"), QStringLiteral("role"), m_roles, ROLES_CHANGE);
    readList(xml, QStringLiteral("groups"), QStringLiteral("group"), m_groups, GROUPS_CHANGE);
}

} // namespace os::ui::security
