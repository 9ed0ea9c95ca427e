#pragma once

#include "os/kernel/net/Uri.h"
#include "os/ui/domain/IDomainizableModel.h"
#include "os/ui/util/Changes.h"
#include "os/ui/util/XmlAttributes.h"

namespace os::ui::domain {

// The address of a model, over either model base (Model or CollectionModel):
// a domain and a name, and at the deeper levels a category and then a
// classification. `uri` is the text of the Uri (classification, domain,
// category, name) and `id` the same without the domain, made anew at each
// read; a part that its level does not have stays empty.
//
// The address parts are written as attributes after the base's content,
// level by level (domain and name, category, classification): a non-empty
// part writes its attribute, an empty one removes it; reading sets each
// part of the level from its attribute, an absent or empty one clearing it.
// Every part announces "propertyChange".
template <class Base>
class AddressedModel : public Base, public virtual IDomainizableModel {
public:
    QString uri() const override { return address(m_domain); }
    QString id() const override { return address(QString()); }

    QString domain() const override { return m_domain; }
    void setDomain(const QString& domain) override { util::Changes::propertyChange(*this, m_domain, domain, DOMAIN); }
    QString name() const override { return m_name; }
    void setName(const QString& name) override { util::Changes::propertyChange(*this, m_name, name, NAME); }

    void marshal(const rt::XmlPtr& xml) override
    {
        Base::marshal(xml);
        if (!xml)
            return;
        util::XmlAttributes::writeText(xml, DOMAIN, m_domain);
        util::XmlAttributes::writeText(xml, NAME, m_name);
        if (m_level >= Level::Category)
            util::XmlAttributes::writeText(xml, CATEGORY, m_category);
        if (m_level >= Level::Classification)
            util::XmlAttributes::writeText(xml, CLASSIFICATION, m_classification);
    }

    void unmarshal(const rt::XmlPtr& xml) override
    {
        Base::unmarshal(xml);
        if (!xml)
            return;
        setDomain(util::XmlAttributes::readText(xml, DOMAIN));
        setName(util::XmlAttributes::readText(xml, NAME));
        if (m_level >= Level::Category)
            storeCategory(util::XmlAttributes::readText(xml, CATEGORY));
        if (m_level >= Level::Classification)
            storeClassification(util::XmlAttributes::readText(xml, CLASSIFICATION));
    }

protected:
    enum class Level { Domain, Category, Classification };

    static inline const QString DOMAIN = QStringLiteral("domain");
    static inline const QString NAME = QStringLiteral("name");
    static inline const QString CATEGORY = QStringLiteral("category");
    static inline const QString CLASSIFICATION = QStringLiteral("classification");

    explicit AddressedModel(Level level) : m_level(level) {}

    const QString& categoryPart() const { return m_category; }
    void storeCategory(const QString& category)
    {
        util::Changes::propertyChange(*this, m_category, category, CATEGORY);
    }
    const QString& classificationPart() const { return m_classification; }
    void storeClassification(const QString& classification)
    {
        util::Changes::propertyChange(*this, m_classification, classification, CLASSIFICATION);
    }

private:
    QString address(const QString& domain) const
    {
        return kernel::net::Uri(m_classification, domain, m_category, m_name).toString();
    }

    Level m_level;
    QString m_domain;
    QString m_name;
    QString m_category;
    QString m_classification;
};

} // namespace os::ui::domain
