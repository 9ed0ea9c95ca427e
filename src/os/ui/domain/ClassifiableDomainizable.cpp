/*
 * Extends the domain record with a classification that fills the scheme place of both address
 * texts. Marshalling and unmarshalling run the base's part first and then handle the one attribute
 * added here.
 */
#include "os/ui/domain/ClassifiableDomainizable.h"

#include "os/ui/util/XmlAttributes.h"
#include "rt/core/Class.h"

namespace os::ui::domain {

using util::XmlAttributes;

RT_DEFINE_CLASS(ClassifiableDomainizable, "os.ui.domain::ClassifiableDomainizable", b)
{
    b.base<Domainizable>().implements<IClassifiableDomainizable>().property(
        "classification", &ClassifiableDomainizable::classification, &ClassifiableDomainizable::setClassification);
}

namespace {
const QString CLASSIFICATION = QStringLiteral("classification");
}

ClassifiableDomainizable::ClassifiableDomainizable() = default;
ClassifiableDomainizable::~ClassifiableDomainizable() = default;

QString ClassifiableDomainizable::uri() const
{
    // The base keeps its fields private, so domain and name come through their getters; the
    // category place stays empty.
    return addressText(m_classification, domain(), QString(), name());
}

QString ClassifiableDomainizable::id() const
{
    return addressText(m_classification, QString(), QString(), name());
}

void ClassifiableDomainizable::setClassification(const QString& classification)
{
    m_classification = classification;
}

void ClassifiableDomainizable::marshal(const rt::XmlPtr& xml)
{
    Domainizable::marshal(xml);
    XmlAttributes::writeText(xml, CLASSIFICATION, m_classification);
}

void ClassifiableDomainizable::unmarshal(const rt::XmlPtr& xml)
{
    Domainizable::unmarshal(xml);
    // Without an element the classification keeps its value; with one it is overwritten even when
    // the attribute is absent.
    if (xml)
        setClassification(XmlAttributes::readText(xml, CLASSIFICATION));
}

} // namespace os::ui::domain
