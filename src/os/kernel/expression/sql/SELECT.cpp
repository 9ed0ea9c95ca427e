/*
 * Assembles a SELECT statement from a column list, a table list and optional WHERE, GROUP BY and
 * ORDER BY clauses. The lists are made on demand by their getters, which the other methods use
 * instead of the fields. The three clause setters share setClause(), which keeps parent links and
 * change notices in step, and release() goes back through those setters to clear a slot.
 * Rendering, validation and XML output take the clauses in the same order: WHERE, GROUP BY, ORDER
 * BY.
 */
#include "os/kernel/expression/sql/SELECT.h"

#include "os/kernel/expression/sql/COLUMN.h"
#include "os/kernel/expression/sql/TABLE.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::sql {

RT_DEFINE_CLASS(SELECT, "os.kernel.expression.sql::SELECT", b)
{
    b.base<CompositeExpression>()
        .property("columns", &SELECT::columns, &SELECT::setColumns)
        .property("tables", &SELECT::tables, &SELECT::setTables)
        .property("where", &SELECT::where, &SELECT::setWhere)
        .property("groupBy", &SELECT::groupBy, &SELECT::setGroupBy)
        .property("orderBy", &SELECT::orderBy, &SELECT::setOrderBy);
}

namespace {
// The names under which the two lists are written to and read from the XML; each clause uses its
// own classification instead.
const QString COLUMNS = QStringLiteral("columns");
const QString TABLES = QStringLiteral("tables");
} // namespace

SELECT::SELECT()
{
    setClassification(CLASSIFICATION);
    setText(QStringLiteral("SELECT"));
    setEditable(true);
}

SELECT::~SELECT() = default;

rt::IListPtr SELECT::columns() const
{
    // Created inside a const getter, so callers can use the list without a null check.
    if (!m_columns)
        m_columns = rt::ArrayList::create();
    return m_columns;
}

rt::IListPtr SELECT::tables() const
{
    if (!m_tables)
        m_tables = rt::ArrayList::create();
    return m_tables;
}

template <class Clause>
void SELECT::setClause(std::shared_ptr<Clause>& slot, const std::shared_ptr<Clause>& clause, const QString& name)
{
    // Without this return, setting the same clause again would adopt it and then disown it as the
    // old one.
    if (slot == clause)
        return;
    if (clause)
        adopt(clause);
    const std::shared_ptr<Clause> old = slot;
    // The slot is updated before the old clause is disowned and the change announced, so listeners
    // that read the property see the new clause.
    slot = clause;
    disown(old);
    notifyPropertyChange(name, rt::toValue(old), rt::toValue(clause));
}

void SELECT::setWhere(const WHEREPtr& where)
{
    setClause(m_where, where, WHERE::CLASSIFICATION);
}

void SELECT::setGroupBy(const GROUP_BYPtr& groupBy)
{
    setClause(m_groupBy, groupBy, GROUP_BY::CLASSIFICATION);
}

void SELECT::setOrderBy(const ORDER_BYPtr& orderBy)
{
    setClause(m_orderBy, orderBy, ORDER_BY::CLASSIFICATION);
}

bool SELECT::release(const IExpressionPtr& expression)
{
    // A null would compare equal to an unset clause below and be reported as released.
    if (!expression)
        return false;
    if (expression == m_where) {
        setWhere(nullptr);
        return true;
    }
    if (expression == m_groupBy) {
        setGroupBy(nullptr);
        return true;
    }
    if (expression == m_orderBy) {
        setOrderBy(nullptr);
        return true;
    }
    // The tables are searched only when the columns do not hold the expression, and each list
    // announces its own kind of change.
    if (takeFrom(columns(), expression, COLUMN_CHANGE) || takeFrom(tables(), expression, TABLE_CHANGE)) {
        disown(expression);
        return true;
    }
    return CompositeExpression::release(expression);
}

QString SELECT::expressionString() const
{
    // A statement with a parent is a sub-statement and needs parentheses: "SELECT a FROM t"
    // becomes "(SELECT a FROM t)".
    const bool nested = parent() != nullptr;
    QString form;
    if (nested)
        form += u'(';
    form += text() + u' ' + joinedForms(columns(), QStringLiteral(",")) + QStringLiteral(" FROM ") +
            joinedForms(tables(), QStringLiteral(","));
    // The separating space is added for any clause that is set, even one whose form is empty, such
    // as a GROUP BY without columns.
    if (m_where)
        form += u' ' + m_where->expressionString();
    if (m_groupBy)
        form += u' ' + m_groupBy->expressionString();
    if (m_orderBy)
        form += u' ' + m_orderBy->expressionString();
    if (nested)
        form += u')';
    return form;
}

bool SELECT::validate(const rt::ArrayPtr& invalid)
{
    // A missing list ends the check at once, so the clauses are not validated in that case.
    if (columns()->length() == 0 || tables()->length() == 0)
        return invalidate(NO_COLUMN_OR_TABLE, invalid);
    bool valid = validateAll(columns(), invalid);
    // The call stands to the left of && so that it runs even after an earlier failure; the loop
    // below does the same.
    valid = validateAll(tables(), invalid) && valid;
    for (const IExpressionPtr clause : {IExpressionPtr(m_where), IExpressionPtr(m_groupBy), IExpressionPtr(m_orderBy)})
        if (clause)
            valid = validateOne(clause, invalid) && valid;
    return valid;
}

void SELECT::marshalExpressions(const rt::XmlPtr& xml)
{
    writeList(xml, COLUMNS, columns());
    writeList(xml, TABLES, tables());
    // Elements of all three clauses are removed before the set ones are appended, so a cleared
    // clause does not survive in a reused node.
    for (const QString& name : {WHERE::CLASSIFICATION, GROUP_BY::CLASSIFICATION, ORDER_BY::CLASSIFICATION})
        xml->removeChildren(name);
    for (const IExpressionPtr clause : {IExpressionPtr(m_where), IExpressionPtr(m_groupBy), IExpressionPtr(m_orderBy)})
        if (clause)
            xml->appendChild(clause->getXML());
}

void SELECT::unmarshalExpressions(const rt::XmlPtr& xml)
{
    readList(xml, COLUMNS, COLUMN::CLASSIFICATION, columns(), COLUMN_CHANGE);
    readList(xml, TABLES, TABLE::CLASSIFICATION, tables(), TABLE_CHANGE);
    bool present = false;
    // An absent element leaves the current clause alone, while one that yields another type casts
    // to null and clears it.
    if (const IExpressionPtr clause = readFirst(xml, WHERE::CLASSIFICATION, &present); present)
        setWhere(std::dynamic_pointer_cast<WHERE>(clause));
    if (const IExpressionPtr clause = readFirst(xml, GROUP_BY::CLASSIFICATION, &present); present)
        setGroupBy(std::dynamic_pointer_cast<GROUP_BY>(clause));
    if (const IExpressionPtr clause = readFirst(xml, ORDER_BY::CLASSIFICATION, &present); present)
        setOrderBy(std::dynamic_pointer_cast<ORDER_BY>(clause));
}

} // namespace os::kernel::expression::sql
