#pragma once

#include "os/kernel/lang/HierarchicalObject.h"
#include "os/ui/domain/IDomainizable.h"

namespace os::ui::domain {

// The base of records addressed by a kernel Uri (users, roles, groups,
// permissions derive from the classifiable kind): a name within a domain,
// written as the attributes `domain` and `name` after the hierarchical
// object's part. An empty attribute reads as null, and a null or empty field
// removes its attribute. `domain` and `name` announce "propertyChange".
class Domainizable : public kernel::lang::HierarchicalObject, public virtual IDomainizable {
    RT_OBJECT
public:
    Domainizable();
    ~Domainizable() override;

    // The text of the Uri (none, domain, none, name), made anew at each read.
    QString uri() const override;
    // The text of the Uri (none, none, none, name).
    QString id() const override;

    QString domain() const override { return m_domain; }
    void setDomain(const QString& domain) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // The text of a Uri of these four parts (kinds fill in theirs).
    static QString addressText(const QString& scheme, const QString& domain, const QString& category,
                               const QString& name);
    // Brace texts that are no JSON are kept as text (see XmlAttributes).
    rt::Value readAttributeSetting(const QString& attribute, const QString& text) override;

private:
    QString m_domain;
    QString m_name;
};

using DomainizablePtr = std::shared_ptr<Domainizable>;

} // namespace os::ui::domain
