/*
 * Keeps a name within a domain and builds both address texts from them on demand, so neither text
 * can go stale after a setter. All address building goes through one helper, which derived kinds
 * call with their own parts. Loading from XML uses the public setters and so takes the same
 * announcing path as any other change.
 */
#include "os/ui/domain/Domainizable.h"

#include "os/kernel/net/Uri.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::domain {

using util::XmlAttributes;

RT_DEFINE_CLASS(Domainizable, "os.ui.domain::Domainizable", b)
{
    b.base<kernel::lang::HierarchicalObject>()
        .implements<IDomainizable>()
        .property("uri", &Domainizable::uri)
        .property("id", &Domainizable::id)
        .property("domain", &Domainizable::domain, &Domainizable::setDomain)
        .property("name", &Domainizable::name, &Domainizable::setName);
}

namespace {
// Each constant serves twice, as the XML attribute and as the property name given to the change
// helper, so altering one changes the stored form and the announcement together.
const QString DOMAIN = QStringLiteral("domain");
const QString NAME = QStringLiteral("name");
} // namespace

Domainizable::Domainizable() = default;
Domainizable::~Domainizable() = default;

QString Domainizable::addressText(const QString& scheme, const QString& domain, const QString& category,
                                  const QString& name)
{
    return kernel::net::Uri(scheme, domain, category, name).toString();
}

QString Domainizable::uri() const
{
    return addressText(QString(), m_domain, QString(), m_name);
}

QString Domainizable::id() const
{
    // The domain is left out, so two records of the same name in different domains share an id.
    return addressText(QString(), QString(), QString(), m_name);
}

void Domainizable::setDomain(const QString& domain)
{
    util::Changes::propertyChange(*this, m_domain, domain, DOMAIN);
}

void Domainizable::setName(const QString& name)
{
    util::Changes::propertyChange(*this, m_name, name, NAME);
}

rt::Value Domainizable::readAttributeSetting(const QString& attribute, const QString& text)
{
    return XmlAttributes::parseSetting(attribute, text);
}

void Domainizable::marshal(const rt::XmlPtr& xml)
{
    HierarchicalObject::marshal(xml);
    XmlAttributes::writeText(xml, DOMAIN, m_domain);
    XmlAttributes::writeText(xml, NAME, m_name);
}

void Domainizable::unmarshal(const rt::XmlPtr& xml)
{
    HierarchicalObject::unmarshal(xml);
    // A null element leaves both fields as they were.
    if (!xml)
        return;
    setDomain(XmlAttributes::readText(xml, DOMAIN));
    setName(XmlAttributes::readText(xml, NAME));
}

} // namespace os::ui::domain
