/*
 * Looks up stored XML definitions by domain, category and name and assembles the ones asked for
 * into one reply document. The constructor parses each definition to derive its key and keeps the
 * text; answer() derives the same key from each request entry and parses the stored text again for
 * a hit. Both sides share keyOf(), so a change to the key's form reaches storing, lookup and the
 * request log together. sampleReports() only builds texts that a caller can pass in as
 * definitions.
 */
#include "devserver/DefinitionDestination.h"

#include "devserver/ServiceException.h"
#include "rt/core/Arguments.h"
#include "rt/core/Error.h"
#include "rt/xml/XmlList.h"

namespace devserver {

namespace {
const QString DOMAIN = QStringLiteral("domain");
const QString CATEGORY = QStringLiteral("category");
const QString NAME = QStringLiteral("name");
} // namespace

DefinitionDestination::DefinitionDestination(DestinationRegistry& destinations, const QString& name,
                                             const QString& operation, const QString& root, const QString& entry,
                                             const QStringList& definitions)
    : m_root(root), m_entry(entry)
{
    // A definition that does not parse throws out of the constructor, as no catch surrounds the
    // loop. Of two definitions with the same key the later one stays.
    for (const QString& definition : definitions) {
        const rt::XmlPtr element = rt::Xml::parse(definition);
        m_definitions.insert(keyOf(element->attribute(DOMAIN), element->attribute(CATEGORY), element->attribute(NAME)),
                             definition);
    }
    destinations.add(name, operation, [this](const rt::ValueList& arguments, Session&) {
        return rt::Value(answer(rt::textArgument(arguments, 0)));
    });
}

namespace {
// Both texts go into the markup unescaped, so they must not hold quotes, & or <.
QString field(const char* name, const char* label)
{
    return QStringLiteral("<field name=\"%1\" label=\"%2\"/>").arg(QLatin1String(name), QLatin1String(label));
}

// One arg() call fills all the places at once, so a %1 inside `meta` would stay as it is; chained
// calls would replace it. The name and the label each fill two places, the report's and the
// chart's.
QString chartReport(const char* name, const char* label, const char* type, const QString& meta)
{
    return QStringLiteral("<report classification=\"report\" domain=\"vesk\" category=\"/sales/\" name=\"%1\" "
                          "label=\"%2\" type=\"chart\" state=\"active\"><meta><chart type=\"%3\" name=\"%1\" "
                          "title=\"%2\"><action type=\"service\" uri=\"reportData.getChartData\"/><meta>%4</meta></chart></meta>"
                          "</report>")
        .arg(QLatin1String(name), QLatin1String(label), QLatin1String(type), meta);
}
} // namespace

QStringList DefinitionDestination::sampleReports()
{
    const QString region = field("region", "Region");
    const QString month = field("month", "Month");
    const QString values = field("sales", "Sales") + field("cost", "Cost");
    const QString axes = QStringLiteral("<xAxisTitle>Month</xAxisTitle><yAxisTitle>Amount</yAxisTitle>");
    return {
        chartReport("revenue", "Revenue", "lineChart",
                    axes + QStringLiteral("<xField>") + month + QStringLiteral("</xField><yFields>") + values +
                        QStringLiteral("</yFields>")),
        chartReport("share", "Share by region", "pieChart",
                    QStringLiteral("<nameField>") + region + QStringLiteral("</nameField><valueFields>") +
                        field("sales", "Sales") + QStringLiteral("</valueFields>")),
        chartReport("regions", "Sales by region", "barChart",
                    QStringLiteral("<xAxisTitle>Amount</xAxisTitle><yAxisTitle>Region</yAxisTitle><yField>") + region +
                        QStringLiteral("</yField><xFields>") + values + QStringLiteral("</xFields>")),
        chartReport("months", "Sales by month", "columnChart",
                    axes + QStringLiteral("<xField>") + month + QStringLiteral("</xField><yFields>") + values +
                        QStringLiteral("</yFields>")),
        chartReport("table", "Sales table", "gridChart",
                    QStringLiteral("<fields>") + region + values + QStringLiteral("</fields>")),
        QStringLiteral("<report classification=\"report\" domain=\"vesk\" category=\"/sales/\" name=\"overview\" "
                       "label=\"Sales overview\" type=\"cube\" state=\"active\"/>"),
    };
}

QString DefinitionDestination::keyOf(const QString& domain, const QString& category, const QString& name)
{
    // The separator keeps the parts apart: without it a + bc and ab + c would give one key. The
    // approve process becomes vesk|/orders/|approve.
    return domain + u'|' + category + u'|' + name;
}

QString DefinitionDestination::answer(const QString& text)
{
    rt::XmlPtr request;
    try {
        request = rt::Xml::parse(text);
    } catch (const rt::Error&) {
    }
    // The root's name is not compared with m_root; only its children named m_entry count.
    if (!request || !request->isElement())
        throw ServiceException(QStringLiteral("Server.Processing"), QStringLiteral("the request is not XML"));
    const rt::XmlPtr reply = rt::Xml::createElement(m_root);
    // The list is held: the loop runs over its items, not over a temporary's.
    const rt::XmlListPtr entries = request->child(m_entry);
    for (const rt::XmlPtr& entry : entries->items()) {
        const QString key = keyOf(entry->attribute(DOMAIN), entry->attribute(CATEGORY), entry->attribute(NAME));
        // Logged before the lookup, so requests() also lists the entries that have no definition.
        m_requests << key;
        // Each hit is parsed anew, so every reply gets nodes of its own and an entry asked for
        // twice appears twice.
        if (const auto found = m_definitions.constFind(key); found != m_definitions.cend())
            reply->appendChild(rt::Xml::parse(*found));
    }
    return reply->toXMLString();
}

} // namespace devserver
