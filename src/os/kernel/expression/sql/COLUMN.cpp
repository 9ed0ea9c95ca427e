/*
 * Builds the SQL and display forms of a column reference, validates it and carries its attributes
 * to and from XML. The setters pass each change to ChangeNotifier, and loading from XML goes
 * through those same setters. For SQL, expressionString() picks a form by scope and mostly extends
 * what reference() gives; qualifiedName() and text() serve display and quote nothing. Both
 * rendering and validation put the sort through SqlText::sortOrder, so they agree on what is
 * supported.
 */
#include "os/kernel/expression/sql/COLUMN.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/expression/sql/SqlText.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::sql {

using event::ChangeNotifier;

RT_DEFINE_CLASS(COLUMN, "os.kernel.expression.sql::COLUMN", b)
{
    b.base<CompositeExpression>()
        .property("catalog", &COLUMN::catalog, &COLUMN::setCatalog)
        .property("schema", &COLUMN::schema, &COLUMN::setSchema)
        .property("table", &COLUMN::table, &COLUMN::setTable)
        .property("alias", &COLUMN::alias, &COLUMN::setAlias)
        .property("sort", &COLUMN::sort, &COLUMN::setSort)
        .property("qualifiedName", &COLUMN::qualifiedName);
}

namespace {
// Each name is both the property name announced on a change and the XML attribute name, so
// altering one also alters the stored format.
const QString CATALOG = QStringLiteral("catalog");
const QString SCHEMA = QStringLiteral("schema");
const QString TABLE_NAME = QStringLiteral("table");
const QString ALIAS = QStringLiteral("alias");
const QString SORT = QStringLiteral("sort");
} // namespace

COLUMN::COLUMN(const QString& name) : CompositeExpression(name)
{
    setClassification(CLASSIFICATION);
}

COLUMN::~COLUMN() = default;

void COLUMN::setCatalog(const QString& catalog)
{
    ChangeNotifier::propertyChange(*this, m_catalog, catalog, CATALOG, ChangeNotifier::Equality::Strict);
}

void COLUMN::setSchema(const QString& schema)
{
    ChangeNotifier::propertyChange(*this, m_schema, schema, SCHEMA, ChangeNotifier::Equality::Strict);
}

void COLUMN::setTable(const QString& table)
{
    ChangeNotifier::propertyChange(*this, m_table, table, TABLE_NAME, ChangeNotifier::Equality::Strict);
}

void COLUMN::setAlias(const QString& alias)
{
    ChangeNotifier::propertyChange(*this, m_alias, alias, ALIAS, ChangeNotifier::Equality::Strict);
}

void COLUMN::setSort(const QString& sort)
{
    ChangeNotifier::propertyChange(*this, m_sort, sort, SORT, ChangeNotifier::Equality::Strict);
}

QString COLUMN::qualifiedName() const
{
    QString qualified;
    // The catalog is not part of this form: schema "s", table "t" and name "c" give "s.t.c", and
    // without a schema "t.c".
    for (const QString& part : {m_schema, m_table})
        if (!part.isEmpty())
            qualified += part + u'.';
    return qualified + name();
}

QString COLUMN::text() const
{
    if (!ownText().isEmpty())
        return ownText();
    return m_alias.isEmpty() ? qualifiedName() : m_alias;
}

QString COLUMN::reference() const
{
    // A child's form is SQL already, so it is returned unquoted, and the catalog, schema, table
    // and name are ignored.
    if (const IExpressionPtr sub = child())
        return sub->expressionString();
    QString form;
    for (const QString& part : {m_catalog, m_schema, m_table})
        if (!part.isEmpty())
            form += SqlText::identifier(part) + u'.';
    return form + SqlText::identifier(name());
}

QString COLUMN::expressionString() const
{
    const QString role = scope();
    // This returns before reference() is asked, so neither the qualifiers nor a child appear in a
    // GROUP BY.
    if (role == SqlExpressionFactory::GROUP_BY_SCOPE)
        return SqlText::identifier(name());
    if (role == SqlExpressionFactory::ORDER_BY_SCOPE) {
        QString form = m_alias.isEmpty() ? reference() : SqlText::identifier(m_alias);
        // An empty order adds nothing; "DESC" adds " DESC ", with a space on both sides.
        if (const QString order = SqlText::sortOrder(m_sort); !order.isEmpty())
            form += u' ' + order + u' ';
        return form;
    }
    QString form = reference();
    // In other scopes, such as a condition, " AS " would not be valid SQL, so the alias is left
    // out there.
    if (!m_alias.isEmpty() &&
        (role == SqlExpressionFactory::SELECT_SCOPE || role == SqlExpressionFactory::FUNCTION_SCOPE))
        form += QStringLiteral(" AS ") + SqlText::identifier(m_alias);
    return form;
}

bool COLUMN::validate(const rt::ArrayPtr& invalid)
{
    const IExpressionPtr sub = child();
    if (ownName().isEmpty() && !sub)
        return invalidate(UNNAMED, invalid);
    bool supported = true;
    // Called for its flag alone; the returned order is not used here.
    SqlText::sortOrder(m_sort, &supported);
    if (!supported)
        return invalidate(UNSUPPORTED_SORT, invalid);
    // The first failure ends the check, so the child is validated only once the name and the sort
    // have passed.
    return !sub || validateOne(sub, invalid);
}

void COLUMN::marshal(const rt::XmlPtr& xml)
{
    CompositeExpression::marshal(xml);
    if (!xml)
        return;
    for (const auto& [attribute, value] :
         {std::pair{CATALOG, m_catalog}, {SCHEMA, m_schema}, {TABLE_NAME, m_table}, {ALIAS, m_alias}, {SORT, m_sort}})
        if (!value.isEmpty())
            xml->setAttribute(attribute, value);
}

void COLUMN::unmarshal(const rt::XmlPtr& xml)
{
    CompositeExpression::unmarshal(xml);
    if (!xml)
        return;
    // A missing or empty attribute leaves the current value as it is, which matches marshal()
    // writing only values that are not empty.
    for (const auto& [attribute, setter] : {std::pair{CATALOG, &COLUMN::setCatalog},
                                            {SCHEMA, &COLUMN::setSchema},
                                            {TABLE_NAME, &COLUMN::setTable},
                                            {ALIAS, &COLUMN::setAlias},
                                            {SORT, &COLUMN::setSort}})
        if (const QString text = xml->attribute(attribute); !text.isEmpty())
            (this->*setter)(text);
}

} // namespace os::kernel::expression::sql
