/*
 * Renders, validates and stores a GROUP BY clause made of a column list and an optional HAVING.
 * Both are kept apart from the generic children, so release() and the XML methods handle them here
 * and leave only other expressions to the base class.
 */
#include "os/kernel/expression/sql/GROUP_BY.h"

#include "os/kernel/expression/sql/COLUMN.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::sql {

RT_DEFINE_CLASS(GROUP_BY, "os.kernel.expression.sql::GROUP_BY", b)
{
    b.base<CompositeExpression>()
        .property("columns", &GROUP_BY::columns, &GROUP_BY::setColumns)
        .property("having", &GROUP_BY::having, &GROUP_BY::setHaving);
}

namespace {
const QString COLUMNS = QStringLiteral("columns");
} // namespace

GROUP_BY::GROUP_BY()
{
    setClassification(CLASSIFICATION);
    setText(QStringLiteral("GROUP BY"));
    setEditable(true);
}

GROUP_BY::~GROUP_BY() = default;

rt::IListPtr GROUP_BY::columns() const
{
    // A null list given to setColumns() is also replaced by an empty one on the next read.
    if (!m_columns)
        m_columns = rt::ArrayList::create();
    return m_columns;
}

void GROUP_BY::setHaving(const HAVINGPtr& having)
{
    if (m_having == having)
        return;
    const HAVINGPtr old = m_having;
    if (having)
        adopt(having);
    // The slot changes before the old clause is disowned and the change announced, so a listener
    // that calls having() gets the new value.
    m_having = having;
    disown(old);
    notifyPropertyChange(QStringLiteral("having"), rt::toValue(old), rt::toValue(having));
}

bool GROUP_BY::release(const IExpressionPtr& expression)
{
    // The setter disowns the HAVING and announces the change; a column taken from the list has to
    // be disowned here instead.
    if (expression && expression == m_having) {
        setHaving(nullptr);
        return true;
    }
    if (takeFrom(columns(), expression, COLUMN_CHANGE)) {
        disown(expression);
        return true;
    }
    return CompositeExpression::release(expression);
}

QString GROUP_BY::expressionString() const
{
    const rt::IListPtr list = columns();
    if (list->length() == 0)
        return QString();
    QString form = u' ' + text() + u' ' + joinedForms(list, QStringLiteral(","));
    if (m_having)
        form += u' ' + m_having->expressionString();
    return form;
}

bool GROUP_BY::validate(const rt::ArrayPtr& invalid)
{
    // The columns are checked in a statement of their own, so that the HAVING is still checked
    // when they fail.
    const bool columnsValid = validateAll(columns(), invalid);
    return (!m_having || validateOne(m_having, invalid)) && columnsValid;
}

void GROUP_BY::marshalExpressions(const rt::XmlPtr& xml)
{
    writeList(xml, COLUMNS, columns());
    // Removing the earlier element first keeps a reused XML node from holding two HAVINGs or one
    // that has since been cleared.
    xml->removeChildren(HAVING::CLASSIFICATION);
    if (m_having)
        xml->appendChild(m_having->getXML());
}

void GROUP_BY::unmarshalExpressions(const rt::XmlPtr& xml)
{
    readList(xml, COLUMNS, COLUMN::CLASSIFICATION, columns(), COLUMN_CHANGE);
    bool present = false;
    const IExpressionPtr having = readFirst(xml, HAVING::CLASSIFICATION, &present);
    // Without the element the current HAVING stays; an element that does not yield a HAVING casts
    // to null and clears it.
    if (present)
        setHaving(std::dynamic_pointer_cast<HAVING>(having));
}

} // namespace os::kernel::expression::sql
