/*
 * Adds a category to a domain record, placing it in the record's address texts and in its XML
 * form. Reading and writing XML both let the base class do its part first, and reading stores the
 * category through the setter, so a changed value is announced.
 */
#include "os/ui/category/Categorizable.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::category {

using util::XmlAttributes;

RT_DEFINE_CLASS(Categorizable, "os.ui.category::Categorizable", b)
{
    b.base<domain::Domainizable>().implements<ICategorizable>().property("category", &Categorizable::category,
                                                                         &Categorizable::setCategory);
}

namespace {
const QString CATEGORY = QStringLiteral("category");
}

Categorizable::Categorizable() = default;
Categorizable::~Categorizable() = default;

QString Categorizable::uri() const
{
    return addressText(QString(), domain(), m_category, name());
}

QString Categorizable::id() const
{
    // Same text as uri() but with the domain left empty.
    return addressText(QString(), QString(), m_category, name());
}

void Categorizable::setCategory(const QString& category)
{
    util::Changes::propertyChange(*this, m_category, category, CATEGORY);
}

void Categorizable::marshal(const rt::XmlPtr& xml)
{
    Domainizable::marshal(xml);
    XmlAttributes::writeText(xml, CATEGORY, m_category);
}

void Categorizable::unmarshal(const rt::XmlPtr& xml)
{
    Domainizable::unmarshal(xml);
    // Without an element the category keeps its present value.
    if (xml)
        setCategory(XmlAttributes::readText(xml, CATEGORY));
}

} // namespace os::ui::category
