#pragma once

#include "os/ui/domain/Domainizable.h"
#include "os/ui/domain/IClassifiableDomainizable.h"

namespace os::ui::domain {

// A domain record with a classification (the scheme of its address),
// written as the attribute `classification` after `domain` and `name`. The
// classification changes silently.
class ClassifiableDomainizable : public Domainizable, public virtual IClassifiableDomainizable {
    RT_OBJECT
public:
    ClassifiableDomainizable();
    ~ClassifiableDomainizable() override;

    // The texts of (classification, domain, none, name) and (classification, none, none, name).
    QString uri() const override;
    QString id() const override;

    QString classification() const override { return m_classification; }
    void setClassification(const QString& classification) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_classification;
};

using ClassifiableDomainizablePtr = std::shared_ptr<ClassifiableDomainizable>;

} // namespace os::ui::domain
