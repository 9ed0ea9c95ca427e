#pragma once

#include "os/kernel/expression/CompositeExpression.h"

namespace os::kernel::expression::sql {

// A column reference: catalog, schema, table and name, each quoted, or its
// child (a function or a sub-statement) in their place. Its scope decides
// its form: in a column list or a call it adds its alias; in a GROUP BY it
// is its quoted name alone; in an ORDER BY it is its quoted alias (its
// reference when it has none) and its sort order; elsewhere the bare
// reference. The sort comes from the definition, so only "ASC" or "DESC",
// optionally with "NULLS FIRST" or "NULLS LAST", is written (in upper case);
// any other sort is logged, left out and fails validation. It is valid when
// it has a name of its own or a child, its child is valid and its sort is
// one of those.
class COLUMN : public CompositeExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("column");
    static inline const QString UNNAMED = QStringLiteral("必须设置名称");
    static inline const QString UNSUPPORTED_SORT = QStringLiteral("不支持的排序方式");

    explicit COLUMN(const QString& name = QString());
    ~COLUMN() override;

    QString catalog() const { return m_catalog; }
    void setCatalog(const QString& catalog);
    QString schema() const { return m_schema; }
    void setSchema(const QString& schema);
    QString table() const { return m_table; }
    void setTable(const QString& table);
    QString alias() const { return m_alias; }
    void setAlias(const QString& alias);
    QString sort() const { return m_sort; }
    void setSort(const QString& sort);

    // The schema and the table, each with a point when set, then the name:
    // unquoted, for display.
    QString qualifiedName() const;
    // The own text, else the alias, else the qualified name: for display only.
    QString text() const override;

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

private:
    // The child's form, or the quoted catalog, schema, table and name.
    QString reference() const;

    QString m_catalog;
    QString m_schema;
    QString m_table;
    QString m_alias;
    QString m_sort;
};

using COLUMNPtr = std::shared_ptr<COLUMN>;

} // namespace os::kernel::expression::sql
