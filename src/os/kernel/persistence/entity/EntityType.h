#pragma once

#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/persistence/entity/IEntityType.h"

namespace os::kernel::persistence::entity {

// The type of a relational table's rows: an object type with a data
// source, catalog and schema, whose attributes are entity attributes and
// whose instances are entities.
class EntityType : public lang::ObjectType, public virtual IEntityType {
    RT_OBJECT
public:
    explicit EntityType(const QString& classification = QString(), const QString& name = QString(),
                        const QString& type = QString(), const rt::Class* typeClass = nullptr);
    ~EntityType() override;

    QString dataSource() const { return m_dataSource; }
    void setDataSource(const QString& dataSource);
    QString catalog() const { return m_catalog; }
    void setCatalog(const QString& catalog);
    // XML attribute "schema".
    QString schemaName() const { return m_schemaName; }
    void setSchemaName(const QString& schemaName);
    // Not in the XML.
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString& remarks);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_dataSource;
    QString m_catalog;
    QString m_schemaName;
    QString m_remarks;
};

using EntityTypePtr = std::shared_ptr<EntityType>;

} // namespace os::kernel::persistence::entity
