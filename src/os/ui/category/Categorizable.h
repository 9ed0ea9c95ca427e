#pragma once

#include "os/ui/category/ICategorizable.h"
#include "os/ui/domain/Domainizable.h"

namespace os::ui::category {

// A domain record filed under a category (queries, scheduled tasks and
// integration components derive from the classifiable kind), written as the
// attribute `category` after `domain` and `name`. The category is joined
// between domain and name as it is ("/" counts as none); it announces
// "propertyChange".
class Categorizable : public domain::Domainizable, public virtual ICategorizable {
    RT_OBJECT
public:
    Categorizable();
    ~Categorizable() override;

    // The texts of (none, domain, category, name) and (none, none, category, name).
    QString uri() const override;
    QString id() const override;

    QString category() const override { return m_category; }
    void setCategory(const QString& category) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_category;
};

using CategorizablePtr = std::shared_ptr<Categorizable>;

} // namespace os::ui::category
