/*
 * Describes one table column as an attribute with relational facts added: where the column lives,
 * its database type and sizes, and its null, identity and key flags. Most getters hand back the
 * stored member as it is, while columnName() falls back to the attribute's own name. The values
 * travel to and from XML through marshal() and unmarshal(), which override those of the base
 * attribute.
 */
#pragma once

#include "os/kernel/lang/Attribute.h"
#include "os/kernel/persistence/entity/IEntityAttribute.h"

namespace os::kernel::persistence::entity {

// A column of a relational table. "nullable" and "key" are written only
// when true, and read as "true" sets and "false" clears them; an absent one
// leaves the flag, so a file keeps round-tripping.
class EntityAttribute : public lang::Attribute, public virtual IEntityAttribute {
    RT_OBJECT
public:
    EntityAttribute();
    ~EntityAttribute() override;

    QString catalog() const { return m_catalog; }
    void setCatalog(const QString& value);
    QString schema() const { return m_schema; }
    void setSchema(const QString& value);
    QString tableName() const { return m_tableName; }
    void setTableName(const QString& value);
    // The attribute's name while unset.
    QString columnName() const { return m_columnName.isEmpty() ? name() : m_columnName; }
    void setColumnName(const QString& value);
    QString columnType() const { return m_columnType; }
    void setColumnType(const QString& value);
    int size() const { return m_size; }
    void setSize(int value);
    QString precision() const { return m_precision; }
    void setPrecision(const QString& value);
    QString scale() const { return m_scale; }
    void setScale(const QString& value);
    QString radix() const { return m_radix; }
    void setRadix(const QString& value);
    bool nullable() const { return m_nullable; }
    void setNullable(bool value);
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString& value);
    bool identity() const { return m_identity; }
    void setIdentity(bool value);
    bool key() const { return m_key; }
    void setKey(bool value);
    rt::Value defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const rt::Value& value);
    QString description() const { return m_description; }
    void setDescription(const QString& value);

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    QString m_catalog;
    QString m_schema;
    QString m_tableName;
    // Empty means that columnName() answers name(), so a renamed attribute shows its new name
    // there until a column name is stored.
    QString m_columnName;
    QString m_columnType;
    int m_size = 0;
    // Text, like scale and radix, so that an unset one is an empty string and differs from "0";
    // m_size has no such unset state.
    QString m_precision;
    QString m_scale;
    QString m_radix;
    // Starts true, unlike identity and key: a column with nothing set accepts nulls.
    bool m_nullable = true;
    QString m_remarks;
    bool m_identity = false;
    bool m_key = false;
    // Undefined until set, which is not the same as a default of null.
    rt::Value m_defaultValue;
    QString m_description;
};

} // namespace os::kernel::persistence::entity
