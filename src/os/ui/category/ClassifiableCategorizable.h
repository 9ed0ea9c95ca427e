#pragma once

#include "os/ui/category/Categorizable.h"
#include "os/ui/category/IClassifiableCategorizable.h"

namespace os::ui::category {

// A categorised record with a classification (the scheme of its address),
// written as the attribute `classification` after `category`; it announces
// "propertyChange".
class ClassifiableCategorizable : public Categorizable, public virtual IClassifiableCategorizable {
    RT_OBJECT
public:
    ClassifiableCategorizable();
    ~ClassifiableCategorizable() override;

    // The texts of (classification, domain, category, name) and (classification, none, category, name).
    QString uri() const override;
    QString id() const override;

    QString classification() const override { return m_classification; }
    void setClassification(const QString& classification) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_classification;
};

using ClassifiableCategorizablePtr = std::shared_ptr<ClassifiableCategorizable>;

} // namespace os::ui::category
