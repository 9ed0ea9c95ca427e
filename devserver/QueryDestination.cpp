/*
 * Answers paged and counted queries over a fixed table of sample sales rows built in the
 * constructor. Each call is logged, checked against the one named query or the listed commands,
 * then filtered by matching; a find passes the kept rows to resultDocument for paging and XML,
 * while a count returns their number before paging. Problems with a query or a document leave as a
 * ServiceException with one shared fault code. Rows hold plain texts in the order of FIELDS, and
 * both filtering and output depend on that order.
 */
#include "devserver/QueryDestination.h"

#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Error.h"
#include "rt/xml/XmlList.h"

namespace devserver {

namespace {
const QString FAULT_CODE = QStringLiteral("Server.Query");

// A parse error and a result that is not an element end in the same fault: the empty catch falls
// through to the throw. Callers can therefore use the returned pointer without a null check.
rt::XmlPtr parseOrFault(const QString& text, const QString& what)
{
    try {
        if (const rt::XmlPtr element = rt::Xml::parse(text); element && element->isElement())
            return element;
    } catch (const rt::Error&) {
    }
    throw ServiceException(FAULT_CODE, what + QStringLiteral(" is not XML"));
}

int wholeArgument(const rt::ValueList& arguments, std::size_t index)
{
    // The cap comes before the cast because a double beyond the int range has no defined
    // conversion. It also keeps offset + size at 2e9 or less, which still fits an int. Fractions
    // are cut, so 2.9 counts as 2.
    const double number = rt::argumentOr(arguments, index, rt::Value(0)).toNumber();
    // NaN and negative numbers count as 0; a page never reaches past the rows anyway.
    return number > 0 ? static_cast<int>(std::min(number, 1e9)) : 0;
}
} // namespace

QueryDestination::QueryDestination(DestinationRegistry& destinations)
{
    const QStringList cities{QStringLiteral("Harbin"), QStringLiteral("Shenyang"), QStringLiteral("Shanghai"),
                             QStringLiteral("Guangzhou"), QStringLiteral("Shenzhen")};
    // Parallel to the cities: the entry at the same index is that city's region.
    const QStringList regions{QStringLiteral("north"), QStringLiteral("north"), QStringLiteral("east"),
                              QStringLiteral("south"), QStringLiteral("south")};
    for (int c = 0; c < cities.size(); ++c)
        for (int month = 1; month <= 5; ++month) {
            // Harbin in month 1 gets 1000 + 0 + 53 = 1053 sales and a cost of 1053 * 6 / 10 = 631,
            // cut to a whole number. The values must be appended in the order of FIELDS.
            const int sales = 1000 + 137 * c + 53 * month;
            m_rows.append({cities[c], regions[c], QStringLiteral("2026-%1").arg(month, 2, 10, QLatin1Char('0')),
                           QString::number(sales), QString::number(sales * 6 / 10)});
        }

    destinations.add(NAME, QStringLiteral("findNamedQueryXML"), [this](const rt::ValueList& arguments, Session&) {
        // Logged before the check, so calls that end in a fault are listed too.
        m_calls << QStringLiteral("findNamedQueryXML:") + rt::textArgument(arguments, 0);
        checkNamed(rt::textArgument(arguments, 0), rt::textArgument(arguments, 1));
        return rt::Value(resultDocument(matching(rt::textArgument(arguments, 2)), wholeArgument(arguments, 3),
                                        wholeArgument(arguments, 4)));
    });
    destinations.add(NAME, QStringLiteral("countNamedQueryXML"), [this](const rt::ValueList& arguments, Session&) {
        m_calls << QStringLiteral("countNamedQueryXML:") + rt::textArgument(arguments, 0);
        checkNamed(rt::textArgument(arguments, 0), rt::textArgument(arguments, 1));
        return rt::Value(static_cast<int>(matching(rt::textArgument(arguments, 2)).size()));
    });
    destinations.add(NAME, QStringLiteral("findQueryXML"), [this](const rt::ValueList& arguments, Session&) {
        m_calls << QStringLiteral("findQueryXML:") + rt::textArgument(arguments, 0);
        checkAdHoc(rt::textArgument(arguments, 0), rt::textArgument(arguments, 1));
        return rt::Value(resultDocument(matching(rt::textArgument(arguments, 2)), wholeArgument(arguments, 3),
                                        wholeArgument(arguments, 4)));
    });
    destinations.add(NAME, QStringLiteral("countQueryXML"), [this](const rt::ValueList& arguments, Session&) {
        m_calls << QStringLiteral("countQueryXML:") + rt::textArgument(arguments, 0);
        checkAdHoc(rt::textArgument(arguments, 0), rt::textArgument(arguments, 1));
        return rt::Value(static_cast<int>(matching(rt::textArgument(arguments, 2)).size()));
    });
}

void QueryDestination::checkNamed(const QString& dataSource, const QString& uri)
{
    if (dataSource != DATA_SOURCE || uri != BY_CITY)
        throw ServiceException(FAULT_CODE, QStringLiteral("no query ") + uri + QStringLiteral(" on ") + dataSource);
}

void QueryDestination::checkAdHoc(const QString& dataSource, const QString& document) const
{
    const rt::XmlPtr query = parseOrFault(document, QStringLiteral("the query document"));
    const rt::XmlPtr command = query->firstChild(QStringLiteral("command"));
    // The data source must match both as the argument and as the document's own attribute. The
    // command is compared as exact text, so a change of case or spacing is refused; the null test
    // covers a document without a command element.
    const bool listed = dataSource == DATA_SOURCE && query->attribute(QStringLiteral("dataSource")) == DATA_SOURCE &&
                        command && COMMANDS.contains(command->text());
    if (!listed)
        throw ServiceException(FAULT_CODE, QStringLiteral("the command is not one this server answers"));
}

QList<QueryDestination::Row> QueryDestination::matching(const QString& text) const
{
    // Pairs of column index and wanted text. No parameter document means no filters, so every row
    // is kept.
    QList<QPair<int, QString>> filters;
    if (!text.isEmpty()) {
        const rt::XmlPtr document = parseOrFault(text, QStringLiteral("the parameter document"));
        const rt::XmlListPtr parameters = document->child(QStringLiteral("parameter"));
        for (const rt::XmlPtr& parameter : parameters->items()) {
            QString field = parameter->attribute(QStringLiteral("name"));
            // Drops "${" and "}": "${city}" has 7 characters, so mid(2, 4) leaves "city". A bare
            // "city" works as well.
            if (field.startsWith(QStringLiteral("${")) && field.endsWith(u'}'))
                field = field.mid(2, field.size() - 3);
            // A name outside FIELDS adds no filter and so does not narrow the result.
            if (const qsizetype index = FIELDS.indexOf(field); index >= 0)
                filters.append({static_cast<int>(index), parameter->text()});
        }
    }
    QList<Row> kept;
    for (const Row& row : m_rows) {
        bool keep = true;
        // All filters must hold, so two different values for the same field keep no row.
        for (const auto& [index, value] : filters)
            keep = keep && row[index] == value;
        if (keep)
            kept.append(row);
    }
    return kept;
}

QString QueryDestination::resultDocument(const QList<Row>& rows, int offset, int size) const
{
    const rt::XmlPtr result = rt::Xml::createElement(QStringLiteral("result"));
    const rt::XmlPtr data = rt::Xml::createElement(QStringLiteral("data"));
    result->appendChild(data);
    // With 25 rows, offset 20 and size 10 the end is min(25, 30) = 25, giving rows 20 to 24. An
    // offset past the end skips the loop and leaves data empty.
    const int end = size > 0 ? std::min<int>(rows.size(), offset + size) : rows.size();
    for (int i = offset; i < end; ++i) {
        const rt::XmlPtr entity = rt::Xml::createElement(QStringLiteral("entity"));
        for (int field = 0; field < FIELDS.size(); ++field) {
            const rt::XmlPtr value = rt::Xml::createElement(FIELDS[field]);
            value->setText(rows[i][field]);
            entity->appendChild(value);
        }
        data->appendChild(entity);
    }
    return result->toXMLString();
}

} // namespace devserver
