/*
 * Adds a classification to a categorised record, as the first part of its address texts and as one
 * more XML attribute. Each XML method runs the Categorizable part first, which in turn runs the
 * domain part, so the attributes build up from the base class outwards.
 */
#include "os/ui/category/ClassifiableCategorizable.h"

#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::category {

using util::XmlAttributes;

RT_DEFINE_CLASS(ClassifiableCategorizable, "os.ui.category::ClassifiableCategorizable", b)
{
    b.base<Categorizable>().implements<IClassifiableCategorizable>().property(
        "classification", &ClassifiableCategorizable::classification, &ClassifiableCategorizable::setClassification);
}

namespace {
const QString CLASSIFICATION = QStringLiteral("classification");
}

ClassifiableCategorizable::ClassifiableCategorizable() = default;
ClassifiableCategorizable::~ClassifiableCategorizable() = default;

QString ClassifiableCategorizable::uri() const
{
    return addressText(m_classification, domain(), category(), name());
}

QString ClassifiableCategorizable::id() const
{
    // Drops only the domain; the classification stays, unlike in the id() of the base class, which
    // has none.
    return addressText(m_classification, QString(), category(), name());
}

void ClassifiableCategorizable::setClassification(const QString& classification)
{
    util::Changes::propertyChange(*this, m_classification, classification, CLASSIFICATION);
}

void ClassifiableCategorizable::marshal(const rt::XmlPtr& xml)
{
    Categorizable::marshal(xml);
    XmlAttributes::writeText(xml, CLASSIFICATION, m_classification);
}

void ClassifiableCategorizable::unmarshal(const rt::XmlPtr& xml)
{
    Categorizable::unmarshal(xml);
    // A null element leaves the classification untouched.
    if (xml)
        setClassification(XmlAttributes::readText(xml, CLASSIFICATION));
}

} // namespace os::ui::category
