/*
 * Implements the permission record on top of SecurityRecord. Setters pass through util::Changes
 * with the property's name, while marshal and unmarshal let the base class handle its share first
 * and then write or read the object and action.
 */
#include "os/ui/security/Permission.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::security {

using util::XmlAttributes;

RT_DEFINE_CLASS(Permission, "os.ui.security::Permission", b)
{
    b.base<SecurityRecord>()
        .property("object", &Permission::object, &Permission::setObject)
        .property("action", &Permission::action, &Permission::setAction)
        .property("description", &Permission::description, &Permission::setDescription);
}

namespace {
// These two strings serve both as property names in change notices and as XML attribute names, so
// altering one changes the stored format too.
const QString OBJECT = QStringLiteral("object");
const QString ACTION = QStringLiteral("action");
} // namespace

Permission::Permission() = default;
Permission::~Permission() = default;

QString Permission::classType() const
{
    return QStringLiteral("permission");
}

void Permission::setObject(const QString& object)
{
    util::Changes::propertyChange(*this, m_object, object, OBJECT);
}

void Permission::setAction(const QString& action)
{
    util::Changes::propertyChange(*this, m_action, action, ACTION);
}

void Permission::setDescription(const QString& description)
{
    util::Changes::propertyChange(*this, m_description, description, QStringLiteral("description"));
}

void Permission::marshal(const rt::XmlPtr& xml)
{
    SecurityRecord::marshal(xml);
    XmlAttributes::writeText(xml, OBJECT, m_object);
    XmlAttributes::writeText(xml, ACTION, m_action);
}

// A null element ends the read after the base call, leaving object and action as they were.
// Otherwise both go through their setters, so a read is handled like an ordinary assignment.
void Permission::unmarshal(const rt::XmlPtr& xml)
{
    SecurityRecord::unmarshal(xml);
    if (!xml)
        return;
    setObject(XmlAttributes::readText(xml, OBJECT));
    setAction(XmlAttributes::readText(xml, ACTION));
}

} // namespace os::ui::security
