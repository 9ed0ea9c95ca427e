/*
 * Holds one table of a statement, either a named table or a nested expression that takes the
 * name's place, and writes it as SQL. Two kinds of text must be kept apart: text() and
 * qualifiedName() give plain, unquoted names, while expressionString() gives the quoted form that
 * goes into the statement. Catalog, schema and alias are optional, and empty means unset in
 * rendering and in XML alike.
 */
#include "os/kernel/expression/sql/TABLE.h"

#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/expression/sql/SqlText.h"
#include "rt/core/Class.h"

namespace os::kernel::expression::sql {

using event::ChangeNotifier;

RT_DEFINE_CLASS(TABLE, "os.kernel.expression.sql::TABLE", b)
{
    // The qualified name is derived from schema and name, so it is registered without a setter.
    b.base<CompositeExpression>()
        .property("catalog", &TABLE::catalog, &TABLE::setCatalog)
        .property("schema", &TABLE::schema, &TABLE::setSchema)
        .property("alias", &TABLE::alias, &TABLE::setAlias)
        .property("qualifiedName", &TABLE::qualifiedName);
}

TABLE::TABLE(const QString& name) : CompositeExpression(name)
{
    setClassification(CLASSIFICATION);
}

TABLE::~TABLE() = default;

void TABLE::setCatalog(const QString& catalog)
{
    // The notifier receives the field and stores the new value itself, as in the two setters
    // below.
    ChangeNotifier::propertyChange(*this, m_catalog, catalog, QStringLiteral("catalog"),
                                   ChangeNotifier::Equality::Strict);
}

void TABLE::setSchema(const QString& schema)
{
    ChangeNotifier::propertyChange(*this, m_schema, schema, QStringLiteral("schema"), ChangeNotifier::Equality::Strict);
}

void TABLE::setAlias(const QString& alias)
{
    ChangeNotifier::propertyChange(*this, m_alias, alias, QStringLiteral("alias"), ChangeNotifier::Equality::Strict);
}

QString TABLE::qualifiedName() const
{
    // The schema sales and the name orders give sales.orders. The catalog is left out and nothing
    // is quoted, so this is not the form for a statement.
    return m_schema.isEmpty() ? name() : m_schema + u'.' + name();
}

QString TABLE::text() const
{
    // A text set on the table itself wins, then the alias, then the qualified name.
    if (!ownText().isEmpty())
        return ownText();
    return m_alias.isEmpty() ? qualifiedName() : m_alias;
}

QString TABLE::expressionString() const
{
    QString form;
    // A child replaces the whole name: catalog, schema and name are then left out of the form.
    if (const IExpressionPtr sub = child()) {
        form = sub->expressionString();
    } else {
        // Each part that is set brings its own dot, so an unset one leaves no stray dot. Catalog
        // c, schema s and name t give "c"."s"."t"; without the catalog it is "s"."t".
        for (const QString& part : {m_catalog, m_schema})
            if (!part.isEmpty())
                form += SqlText::identifier(part) + u'.';
        form += SqlText::identifier(name());
    }
    // The alias is declared only where the table stands directly in a SELECT. Under any other
    // parent, or none, the AS part is left out.
    if (!m_alias.isEmpty() && scope() == SqlExpressionFactory::SELECT_SCOPE)
        form += QStringLiteral(" AS ") + SqlText::identifier(m_alias);
    return form;
}

bool TABLE::validate(const rt::ArrayPtr& invalid)
{
    const IExpressionPtr sub = child();
    // A name or a child is enough, since the form is built from one or the other. With a child,
    // the result is that of the child's own validation.
    if (ownName().isEmpty() && !sub)
        return invalidate(UNNAMED, invalid);
    return !sub || validateOne(sub, invalid);
}

void TABLE::marshal(const rt::XmlPtr& xml)
{
    CompositeExpression::marshal(xml);
    if (!xml)
        return;
    // Unset parts are not written, so they add no empty attributes to the element.
    for (const auto& [attribute, value] : {std::pair{QStringLiteral("catalog"), m_catalog},
                                           {QStringLiteral("schema"), m_schema},
                                           {QStringLiteral("alias"), m_alias}})
        if (!value.isEmpty())
            xml->setAttribute(attribute, value);
}

void TABLE::unmarshal(const rt::XmlPtr& xml)
{
    CompositeExpression::unmarshal(xml);
    if (!xml)
        return;
    // Pairs each attribute with its setter, so that a value read from XML is announced like any
    // other change. An empty attribute is skipped and leaves the present value in place.
    for (const auto& [attribute, setter] : {std::pair{QStringLiteral("catalog"), &TABLE::setCatalog},
                                            {QStringLiteral("schema"), &TABLE::setSchema},
                                            {QStringLiteral("alias"), &TABLE::setAlias}})
        if (const QString text = xml->attribute(attribute); !text.isEmpty())
            (this->*setter)(text);
}

} // namespace os::kernel::expression::sql
