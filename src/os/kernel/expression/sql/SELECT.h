#pragma once

#include "os/kernel/expression/CompositeExpression.h"
#include "os/kernel/expression/sql/GROUP_BY.h"
#include "os/kernel/expression/sql/ORDER_BY.h"
#include "os/kernel/expression/sql/WHERE.h"

namespace os::kernel::expression::sql {

// One SQL SELECT statement: a column list, a table list and the WHERE,
// GROUP BY and ORDER BY clauses, all its own (it is their parent). Its
// generic children take no part in its text or XML.
//
// Its form is "SELECT", the columns joined by ",", "FROM", the tables joined
// by ",", then each clause that is set after a space (a clause's own form
// begins with a space); in parentheses when it has a parent. Its element
// holds "columns", "tables" and the clauses' elements; other content stays.
//
// It is valid with at least one column and one table, valid columns and
// tables, and valid clauses.
class SELECT : public CompositeExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("select");
    static inline const QString COLUMN_CHANGE = QStringLiteral("columnChange");
    static inline const QString TABLE_CHANGE = QStringLiteral("tableChange");
    static inline const QString NO_COLUMN_OR_TABLE = QStringLiteral("必须设置至少一列和一个表");

    SELECT();
    ~SELECT() override;

    // Made empty on first read. Setting a list stores it as it is: no parent
    // links change and nothing is announced.
    rt::IListPtr columns() const;
    void setColumns(const rt::IListPtr& columns) { m_columns = columns; }
    int getColumnIndex(const IExpressionPtr& column) const { return indexIn(columns(), column); }
    IExpressionPtr getColumn(int index) const { return itemIn(columns(), index); }
    void setColumn(int index, const IExpressionPtr& column) { setIn(columns(), COLUMN_CHANGE, index, column); }
    void addColumn(const IExpressionPtr& column) { addIn(columns(), COLUMN_CHANGE, column); }
    void removeColumn(const IExpressionPtr& column) { removeIn(columns(), COLUMN_CHANGE, column); }
    void addColumns(const rt::IListPtr& list) { addAllIn(columns(), COLUMN_CHANGE, list); }
    void removeColumns(const rt::IListPtr& list) { removeAllIn(columns(), COLUMN_CHANGE, list); }

    rt::IListPtr tables() const;
    void setTables(const rt::IListPtr& tables) { m_tables = tables; }
    int getTableIndex(const IExpressionPtr& table) const { return indexIn(tables(), table); }
    IExpressionPtr getTable(int index) const { return itemIn(tables(), index); }
    void setTable(int index, const IExpressionPtr& table) { setIn(tables(), TABLE_CHANGE, index, table); }
    void addTable(const IExpressionPtr& table) { addIn(tables(), TABLE_CHANGE, table); }
    void removeTable(const IExpressionPtr& table) { removeIn(tables(), TABLE_CHANGE, table); }
    void addTables(const rt::IListPtr& list) { addAllIn(tables(), TABLE_CHANGE, list); }
    void removeTables(const rt::IListPtr& list) { removeAllIn(tables(), TABLE_CHANGE, list); }

    // Setting a clause makes the statement its parent.
    WHEREPtr where() const { return m_where; }
    void setWhere(const WHEREPtr& where);
    GROUP_BYPtr groupBy() const { return m_groupBy; }
    void setGroupBy(const GROUP_BYPtr& groupBy);
    ORDER_BYPtr orderBy() const { return m_orderBy; }
    void setOrderBy(const ORDER_BYPtr& orderBy);

    QString expressionString() const override;
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;
    bool release(const IExpressionPtr& expression) override;

protected:
    void marshalExpressions(const rt::XmlPtr& xml) override;
    void unmarshalExpressions(const rt::XmlPtr& xml) override;

private:
    // Stores a clause in its slot, taking it from its holder and dropping
    // the parent link of the one it replaces; announces the property.
    template <class Clause>
    void setClause(std::shared_ptr<Clause>& slot, const std::shared_ptr<Clause>& clause, const QString& name);

    mutable rt::IListPtr m_columns;
    mutable rt::IListPtr m_tables;
    WHEREPtr m_where;
    GROUP_BYPtr m_groupBy;
    ORDER_BYPtr m_orderBy;
};

using SELECTPtr = std::shared_ptr<SELECT>;

} // namespace os::kernel::expression::sql
