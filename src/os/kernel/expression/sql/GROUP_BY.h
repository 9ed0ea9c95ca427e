#pragma once

#include "os/kernel/expression/CompositeExpression.h"
#include "os/kernel/expression/sql/HAVING.h"

namespace os::kernel::expression::sql {

// The GROUP BY clause: a list of grouping columns and an optional HAVING,
// both its own (it is their parent). Its generic children take no part in
// its text or XML. Its form is empty without grouping columns (HAVING
// included); else a space, "GROUP BY", a space, the columns joined by ","
// and, with a HAVING, a space and the HAVING's form.
class GROUP_BY : public CompositeExpression {
    RT_OBJECT
public:
    static inline const QString CLASSIFICATION = QStringLiteral("groupBy");
    static inline const QString COLUMN_CHANGE = QStringLiteral("columnChange");

    GROUP_BY();
    ~GROUP_BY() override;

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

    HAVINGPtr having() const { return m_having; }
    void setHaving(const HAVINGPtr& having);

    QString expressionString() const override;
    // Valid when its columns and its HAVING are.
    bool validate(const rt::ArrayPtr& invalid = nullptr) override;
    bool release(const IExpressionPtr& expression) override;

protected:
    void marshalExpressions(const rt::XmlPtr& xml) override;
    void unmarshalExpressions(const rt::XmlPtr& xml) override;

private:
    mutable rt::IListPtr m_columns;
    HAVINGPtr m_having;
};

using GROUP_BYPtr = std::shared_ptr<GROUP_BY>;

} // namespace os::kernel::expression::sql
